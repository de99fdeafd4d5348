// The chest screen: the chest rattles open with light spilling from its lid, then the reward
// rises in a glow with its name, level change and description; accept, or re-draw for an advert.
#include "platform/i18n/localized_text.h"
#include "platform/render/animator.h"
#include "platform/ui/animated_image.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/image.h"
#include "platform/ui/state_glow.h"
#include "progression/level_up_upgrade_script.h"
#include "scenes/run/run_screens.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// An animator of the paused screen: it plays in real time.
Animator& ScreenAnimator(GameObject& o, const char* controller) {
    Animator& a = o.Add<Animator>(controller);
    a.unscaledTime = true;
    return a;
}

}  // namespace

void BuildChestScreen(GameObject& canvas, LevelUpUpgradeScript& record) {
    GameObject& screen = ui::Backdrop(canvas, "ChestScreen");
    record.chestScreen = &screen;
    GameObject& panel = ui::Panel(screen, "Panel", {0.5f, 0.5f}, {0, -10}, {1180, 980}, ui::kScreenFrame).Object();
    ui::Line(panel, "Title", {0.5f, 1}, {0, -76}, {1000, 90}, "screens", "10", 68, ui::kGold);

    // Reward glow with the icon in it, above the chest.
    GameObject& effect = ui::Box(panel, "RewardGlow", {0.5f, 1}, {0, -272}, {420, 420});
    record.effectAnim = &ScreenAnimator(effect, "run/reward_glow");
    StateGlow& rewardGlow = effect.Add<StateGlow>();
    rewardGlow.state = "cast";
    Image& icon = ui::Picture(effect, "RewardIcon", {0.5f, 0.5f}, {0, 0}, {208, 208}, "icons/gold");
    icon.raycastTarget = false;
    record.itemFromChestImage = &icon;
    rewardGlow.showWith.push_back(&icon.Object());

    // The chest, with light from its lid while it is open.
    GameObject& light = ui::Box(panel, "LidLight", {0.5f, 1}, {0, -465}, {400, 280});
    record.chestHeadAnim = &ScreenAnimator(light, "run/chest_light");
    StateGlow& lidGlow = light.Add<StateGlow>();
    lidGlow.color = Color(1, 0.9f, 0.55f, 0.55f);
    lidGlow.pulseSeconds = 0.6f;
    Image& chest = ui::Picture(panel, "Chest", {0.5f, 1}, {0, -500}, {288, 256}, "pickup/chest");
    chest.raycastTarget = false;
    record.chestAnim = &ScreenAnimator(chest.Object(), "run/chest");
    chest.Object().Add<AnimatedImage>();

    // The reward's texts: the name, the level change and the description.
    LocalizedText& name = ui::Line(panel, "ItemName", {0.5f, 0}, {0, 316}, {1050, 72}, "upgrades", "1", 56, ui::kGold);
    record.chestMenuItemName = &name;
    Text& level = ui::Label(panel, "ItemLevel", {0.5f, 0}, {0, 262}, {1050, 50}, "", 36);
    level.color = ui::kDim;
    record.chestMenuItemLevel = &level;
    LocalizedText& info = ui::Line(panel, "ItemInfo", {0.5f, 0}, {0, 188}, {1000, 96}, "upgrades", "1", 32, ui::kText);
    record.chesInfo = &info;

    Button& accept = ui::TextButton(panel, "Accept", {0.5f, 0}, {-150, 82}, {420, 110}, "screens", "11",
                                    [&record] { record.AcceptRandomedItem(); });
    accept.interactable = false;
    record.acceptButton = &accept;
    Button& reroll = ui::TextButton(
        panel, "Reroll", {0.5f, 0}, {250, 82}, {340, 100}, "screens", "12", [&record] { record.Reroll(); },
        Color::Bytes(190, 160, 230));
    reroll.interactable = false;
    ui::AdvertBadge(reroll.Object());
    record.rerollButton = &reroll;

    // Keys and pad: the focus waits for the reward, then lands on Accept.
    screen.Add<FocusGroup>().first = &accept;

    screen.SetActive(false);
}

}  // namespace hf
