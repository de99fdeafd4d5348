// The chest flow of LevelUpUpgradeScript: the chest opens for three real seconds, then shows one
// reward drawn from the hero's own weapons and items, or gold (progression/chest_rules.h), on
// the chest screen (progression/chest_view.h); the player accepts it, or re-draws it once for a
// rewarded advert.
#include <string>

#include "hero/char_health.h"
#include "platform/ads/advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "progression/chest_rules.h"
#include "progression/evolutions.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/run_pause.h"
#include "sound/sfx_controller.h"

namespace hf {

namespace {
constexpr float kOpeningSeconds = 3;
}

void LevelUpUpgradeScript::OpenChest() {
    if (QueueIfBusy(Screen::Chest)) return;
    OpenChestNow();
}

void LevelUpUpgradeScript::OpenChestNow() {
    canReroll = true;
    LoadAdvert(false);
    RestartChestAnimations();
    PauseRun();
    HideContinueButton();
    ShowChestScreen(true);
    if (acceptButton) acceptButton->interactable = false;
    if (rerollButton) rerollButton->interactable = false;  // until this chest's advert has loaded
    idsToRandom.clear();
    StopRoutine(drawing_);
    drawing_ = StartRoutine(ChestRoutine());
}

std::string LevelUpUpgradeScript::ChestIcon(int id, int level) const {
    if (id == kGoldOffer) return sikke;
    if (ids::IsItemOffer(id)) return itemSprites[size_t(ids::ItemOfOffer(id) - 1)];
    int icon = kOrdinaryIcon;
    if (charHealth && level == 6) icon = chest::EvolvedIconIndex(id, *charHealth);
    if (charHealth && level == 7) icon = chest::SecondEvolvedIconIndex(id, level, *charHealth);
    return icon >= 0 ? evolvedSprites[size_t(icon)] : weaponSprites[size_t(id - 1)];
}

Routine LevelUpUpgradeScript::ChestRoutine() {
    if (!canReroll && rerollButton) rerollButton->interactable = false;
    randomedIdForChest = 0;
    ShowDrawing();

    if (charHealth) idsToRandom = chest::Candidates(*this, *charHealth);
    randomedIdForChest =
        idsToRandom.empty() ? kGoldOffer : idsToRandom[size_t(Rng().Range(0, int(idsToRandom.size()) - 1))];

    if (chestAnim) chestAnim->SetBool("openChest", true);
    if (chestHeadAnim) chestHeadAnim->SetBool("openChest", true);
    if (SFXController::Instance) SFXController::Instance->ChestOpeningSound();

    const int id = randomedIdForChest;
    ShowRewardIcon(ChestIcon(id, GetLevelOfItem(id)));

    co_await RealSeconds(kOpeningSeconds);  // the game is paused meanwhile
    if (id == kGoldOffer) {
        ShowGoldReward();
    } else {
        const int level = GetLevelOfItem(id);
        ShowReward(id, level, level == 6 && charHealth ? chest::EvolvedNameLine(id, *charHealth) : std::string());
    }
    if (effectAnim) effectAnim->SetBool("castEffect", true);
    if (acceptButton) acceptButton->interactable = true;
}

void LevelUpUpgradeScript::AcceptRandomedItem() {
    StopRoutine(drawing_);
    // Closed before the upgrade, which may already open the next queued chest.
    SetChestAnimations(false, false);
    Upgrade(randomedIdForChest);
}

void LevelUpUpgradeScript::Reroll() {
    if (canReroll && rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
    SetChestAnimations(false, false);
}

}  // namespace hf
