/*
 * Fills the level-up record with its icon paths, then builds the offer, chest, fade and end
 * screens on three canvases of rising order. Last, it looks up the HUD and pause controls by name
 * and hands them to the two controllers. Those controls must already be in the scene, or there is
 * nothing to find.
 */
#include "scenes/run/run_screens.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {
constexpr int kScreensOrder = 30, kFadeOrder = 40, kEndOrder = 50;

void SetIcons(LevelUpUpgradeScript& record) {
    // Ids count from 1 and slots from 0, so weapon 1 goes to slot 0 with the path
    // "icons/weapon/1".
    for (int id = 1; id <= ids::kWeaponCount; ++id)
        record.weaponSprites[size_t(id - 1)] = "icons/weapon/" + std::to_string(id);
    for (int id = 1; id <= ids::kItemCount; ++id)
        record.itemSprites[size_t(id - 1)] = "icons/item/" + std::to_string(id);
    // Here slot and file number agree, both 0 to 14.
    for (int i = 0; i < 15; ++i) record.evolvedSprites[size_t(i)] = "icons/evolved/" + std::to_string(i);
    record.potion = "icons/potion";
    record.sikke = "icons/gold";
}
}  // namespace

void BuildRunScreens(Scene& scene, LevelUpUpgradeScript& record, EndGameController& end) {
    SetIcons(record);
    GameObject& screens = ui::ScreenCanvas(scene, "RunScreens", kScreensOrder);
    BuildOfferScreen(screens, record);
    BuildChestScreen(screens, record);
    BuildFade(ui::ScreenCanvas(scene, "Fade", kFadeOrder), end);
    BuildEndScreens(ui::ScreenCanvas(scene, "EndScreens", kEndOrder), end);

    end.gameControllerCanvas = scene.Find("HUD/Joystick");
    end.pauseControl = scene.Find("PauseButton");
    GameObject* resume = scene.Find("ContinueButton");
    record.continueButton = resume;
    end.continueButton = resume;
}

}  // namespace hf
