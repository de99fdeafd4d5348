// The chest screen of LevelUpUpgradeScript: the chest opens for three real seconds, then shows
// one reward drawn from the hero's own weapons and items (or gold); the player accepts it, or
// re-draws it once for a rewarded advert.
#include <string>

#include "hero/char_health.h"
#include "platform/ads/advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/chest_rules.h"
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
    if (chestScreen) chestScreen->SetActive(true);
    if (acceptButton) acceptButton->interactable = false;
    if (rerollButton) rerollButton->interactable = false;  // until this chest's advert has loaded
    idsToRandom.clear();
    StopRoutine(drawing_);
    drawing_ = StartRoutine(ChestRoutine());
}

void LevelUpUpgradeScript::RestartChestAnimations() {
    // Back to the closed chest, as a screen shown anew starts its animations over; the draw
    // then opens it again.
    for (Animator* a : {chestAnim.Get(), chestHeadAnim.Get(), effectAnim.Get()})
        if (a) a->Rebind();
    SetChestAnimations(false, false);
}

void LevelUpUpgradeScript::SetChestAnimations(bool open, bool effect) {
    if (chestAnim) chestAnim->SetBool("openChest", open);
    if (chestHeadAnim) chestHeadAnim->SetBool("openChest", open);
    if (effectAnim) effectAnim->SetBool("castEffect", effect);
}

Routine LevelUpUpgradeScript::ChestRoutine() {
    if (!canReroll && rerollButton) rerollButton->interactable = false;
    randomedIdForChest = 0;
    if (chesInfo) chesInfo->SetLine("1");
    if (chestMenuItemName) chestMenuItemName->SetLine("1");
    if (chestMenuItemLevel) chestMenuItemLevel->SetText("");

    if (charHealth) idsToRandom = chest::Candidates(*this, *charHealth);
    randomedIdForChest =
        idsToRandom.empty() ? kGoldOffer : idsToRandom[size_t(Rng().Range(0, int(idsToRandom.size()) - 1))];

    if (chestAnim) chestAnim->SetBool("openChest", true);
    if (chestHeadAnim) chestHeadAnim->SetBool("openChest", true);
    if (SFXController::Instance) SFXController::Instance->ChestOpeningSound();

    const int id = randomedIdForChest;
    const int level = GetLevelOfItem(id);
    std::string icon;
    if (id == kGoldOffer)
        icon = sikke;
    else if (id >= 14)
        icon = itemSprites[size_t(id - 14)];
    else if (level == 6 && charHealth && chest::EvolvedIconIndex(id, *charHealth) >= 0)
        icon = evolvedSprites[size_t(chest::EvolvedIconIndex(id, *charHealth))];
    else if (id == 1 && level == 7 && charHealth && charHealth->charIsDovizaz)
        icon = evolvedSprites[chest::kFellcry];
    else
        icon = weaponSprites[size_t(id - 1)];
    if (itemFromChestImage) itemFromChestImage->sprite = icon;

    co_await RealSeconds(kOpeningSeconds);  // the game is paused meanwhile
    ShowChestReward();
    if (effectAnim) effectAnim->SetBool("castEffect", true);
    if (acceptButton) acceptButton->interactable = true;
}

void LevelUpUpgradeScript::ShowChestReward() {
    const int id = randomedIdForChest;
    if (id == kGoldOffer) {
        if (chestMenuItemLevel) chestMenuItemLevel->SetText("");
        if (chestMenuItemName) chestMenuItemName->SetLine("0");
        if (chesInfo) chesInfo->SetLine("6");
        return;
    }
    const int level = GetLevelOfItem(id);
    if (chesInfo) chesInfo->SetLine(std::to_string(id * 10 + level + 1));
    if (chestMenuItemName) chestMenuItemName->SetLine(std::to_string(id * 10));
    const std::string from = "Lv. " + std::to_string(level);
    if (level == 6) {
        if (chestMenuItemLevel) chestMenuItemLevel->SetText(from + " => EVOLVED!");
        std::string evolvedName = charHealth ? chest::EvolvedNameLine(id, *charHealth) : std::string();
        if (chestMenuItemName && !evolvedName.empty()) chestMenuItemName->SetLine(evolvedName);
    } else if (chestMenuItemLevel) {
        chestMenuItemLevel->SetText(from + " => Lv. " + std::to_string(level + 1));
    }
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
