// The level-up offer screen of LevelUpUpgradeScript: three buttons, each rolled for a new or
// better weapon or item (a coin toss decides which kind is tried first), gold and potions once
// nothing can be improved; a highlight, a confirm control and a re-roll for a rewarded advert.
#include <algorithm>
#include <string>

#include "hero/char_health.h"
#include "platform/ads/advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/passive_item.h"
#include "progression/run_pause.h"

namespace hf {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int SlotCount(const CharHealth* hero) {
    return hero ? hero->itemSlotNumber : 5;
}

}  // namespace

void LevelUpUpgradeScript::LevelUpUpgrade() {
    if (QueueIfBusy(Screen::Offers)) return;
    OpenOffers();
}

void LevelUpUpgradeScript::OpenOffers() {
    LoadAdvert(true);
    PauseRun();
    if (upgradeMenu) upgradeMenu->SetActive(true);
    HideContinueButton();
    buttonIdToSet = 1;
    if (lastSelectButton) lastSelectButton->interactable = false;
    lastSelectedButton = 0;
    for (OfferButton& b : offerButtons)
        if (b.highlight) b.highlight->SetActive(false);
    canRollForWeapon = canRollForItem = true;
    for (OfferButton& b : offerButtons)
        if (b.button) b.button->interactable = true;
    weaponIdToNotShow.clear();
    itemIdToNotShow.clear();
    StopRoutine(rolling_);
    rolling_ = StartRoutine(RollRoutine());
}

Routine LevelUpUpgradeScript::RollRoutine() {
    // One button per frame, as the offers appear one after the other.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await NextFrame();
        RollOnce();
    }
}

void LevelUpUpgradeScript::RollOnce() {
    if (canRollForWeapon || canRollForItem)
        Roll();
    else
        SetEmptyButton();
}

void LevelUpUpgradeScript::Roll() {
    if (Rng().Range(1, 2) == 1)
        RollForWeapon();
    else
        RollForItem();
}

void LevelUpUpgradeScript::RollForWeapon() {
    if (!canRollForWeapon) {
        if (canRollForItem)
            RollForItem();
        else
            SetEmptyButton();
        return;
    }
    weaponIdToRandomList.clear();
    if (OwnedWeaponCount() < SlotCount(Hero())) {
        // A free slot: any weapon below level 6, owned or not. A weapon the game does not have
        // yet (no controller on the hero) is never offered: taking it would grant nothing.
        for (int id = 1; id <= 13; ++id)
            if (Weapon(id) && GetLevelOfItem(id) <= 5 && !Contains(weaponIdToNotShow, id))
                weaponIdToRandomList.push_back(id);
    } else {
        for (int id : weaponIdList)
            if (GetLevelOfItem(id) <= 5 && !Contains(weaponIdToNotShow, id)) weaponIdToRandomList.push_back(id);
    }
    if (weaponIdToRandomList.empty()) {
        canRollForWeapon = false;
        RollForItem();
        return;
    }
    randomedId = Rng().Range(0, int(weaponIdToRandomList.size()) - 1);
    SetButton(weaponIdToRandomList[size_t(randomedId)], true);
}

void LevelUpUpgradeScript::RollForItem() {
    if (!canRollForItem) {
        if (canRollForWeapon)
            RollForWeapon();
        else
            SetEmptyButton();
        return;
    }
    itemIdToRandomList.clear();
    if (OwnedItemCount() < SlotCount(Hero())) {
        for (int id = 1; id <= 13; ++id)
            if (Item(id) && GetLevelOfItem(id + 13) <= 4 && !Contains(itemIdToNotShow, id))
                itemIdToRandomList.push_back(id);
    } else {
        for (int id : itemIdList)
            if (GetLevelOfItem(id + 13) <= 4 && !Contains(itemIdToNotShow, id)) itemIdToRandomList.push_back(id);
    }
    if (itemIdToRandomList.empty()) {
        canRollForItem = false;
        RollForWeapon();
        return;
    }
    randomedId = Rng().Range(0, int(itemIdToRandomList.size()) - 1);
    SetButton(itemIdToRandomList[size_t(randomedId)] + 13, false);
}

void LevelUpUpgradeScript::SetButton(int id, bool isItWeapon) {
    if (isItWeapon)
        weaponIdToNotShow.push_back(id);
    else
        itemIdToNotShow.push_back(id - 13);
    if (buttonIdToSet >= 1 && buttonIdToSet <= 3) FillButton(buttonIdToSet, id);
}

void LevelUpUpgradeScript::FillButton(int n, int id) {
    OfferButton& b = offerButtons[size_t(n - 1)];
    const int level = GetLevelOfItem(id);
    if (b.localization) b.localization->SetLine(std::to_string(id * 10 + level + 1));
    if (b.levelDisplayerLocalization) b.levelDisplayerLocalization->SetLine(level != 0 ? "3" : "4");
    if (b.levelDisplayer) b.levelDisplayer->SetText(level != 0 ? std::to_string(level) : "");
    int* ids[] = {&button1ID, &button2ID, &button3ID};
    *ids[n - 1] = id;
    buttonIdToSet += 1;
    if (b.image) b.image->sprite = id <= 13 ? weaponSprites[size_t(id - 1)] : itemSprites[size_t(id - 14)];
}

void LevelUpUpgradeScript::SetEmptyButton() {
    if (buttonIdToSet < 1 || buttonIdToSet > 3) return;
    OfferButton& b = offerButtons[size_t(buttonIdToSet - 1)];
    if (b.text) b.text->SetText("");
    if (b.levelDisplayer) b.levelDisplayer->SetText("");
    // Gold on the first button, potions on the others; neither has a level, so the label is
    // emptied for both.
    if (b.levelDisplayerLocalization) b.levelDisplayerLocalization->SetLine("0");
    int* ids[] = {&button1ID, &button2ID, &button3ID};
    if (buttonIdToSet == 1) {
        if (b.localization) b.localization->SetLine("6");
        if (b.image) b.image->sprite = sikke;
        button1ID = kGoldOffer;
    } else {
        if (b.image) b.image->sprite = potion;
        if (b.localization) b.localization->SetLine("5");
        *ids[buttonIdToSet - 1] = kHealthPotionOffer;
    }
    buttonIdToSet += 1;
}

void LevelUpUpgradeScript::ChooseButton(int n) {
    if (lastSelectButton) lastSelectButton->interactable = true;
    lastSelectedButton = n;
    for (OfferButton& b : offerButtons)
        if (b.highlight) b.highlight->SetActive(false);
    if (offerButtons[size_t(n - 1)].highlight) offerButtons[size_t(n - 1)].highlight->SetActive(true);
}

int LevelUpUpgradeScript::ButtonId(int n) const {
    switch (n) {
        case 1:
            return button1ID;
        case 2:
            return button2ID;
        case 3:
            return button3ID;
        default:
            return 0;
    }
}

void LevelUpUpgradeScript::UpgradeSelectedButton() {
    // The confirm control is not interactable until a button is chosen.
    if (lastSelectedButton < 1 || lastSelectedButton > 3) return;
    StopRoutine(rolling_);
    Upgrade(ButtonId(lastSelectedButton));
}

void LevelUpUpgradeScript::RerollUpgrades() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

}  // namespace hf
