// The level-up offer flow of LevelUpUpgradeScript: the screen opens paused, its three buttons
// are rolled one per frame (progression/offer_roll.h) and shown (progression/offer_view.h), a
// chosen one is confirmed, and a rewarded advert may roll them again.
#include <string>

#include "hero/char_health.h"
#include "platform/ads/advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/passive_item.h"
#include "progression/run_pause.h"
#include "progression/weapon_controller.h"

namespace hf {

void LevelUpUpgradeScript::LevelUpUpgrade() {
    if (QueueIfBusy(Screen::Offers)) return;
    OpenOffers();
}

void LevelUpUpgradeScript::OpenOffers() {
    LoadAdvert(true);
    PauseRun();
    ShowOfferScreen();
    HideContinueButton();
    roll_ = {};
    StopRoutine(rolling_);
    rolling_ = StartRoutine(RollRoutine());
}

Routine LevelUpUpgradeScript::RollRoutine() {
    // One button per frame, as the offers appear one after the other.
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) co_await NextFrame();
        RollButton(n);
    }
}

offers::Pool LevelUpUpgradeScript::OfferPool() {
    offers::Pool pool;
    for (int id = 1; id <= ids::kWeaponCount; ++id) {
        const WeaponController* w = Weapon(id);
        pool.weaponLevel[size_t(id - 1)] = w ? w->currentLevel : offers::kNotBuilt;
    }
    for (int id = 1; id <= ids::kItemCount; ++id) {
        const PassiveItem* item = Item(id);
        pool.itemLevel[size_t(id - 1)] = item ? item->currentLevel : offers::kNotBuilt;
    }
    pool.ownedWeapons = weaponIdList;
    pool.ownedItems = itemIdList;
    pool.slots = charHealth ? charHealth->itemSlotNumber : 5;
    return pool;
}

void LevelUpUpgradeScript::RollButton(int n) {
    const int id = offers::Roll(OfferPool(), roll_, n, Rng());
    if (id == kGoldOffer)
        ShowGoldOrPotion(n, id, sikke);
    else if (id == kHealthPotionOffer)
        ShowGoldOrPotion(n, id, potion);
    else
        ShowOffer(
            n, id, GetLevelOfItem(id),
            id <= ids::kWeaponCount ? weaponSprites[size_t(id - 1)] : itemSprites[size_t(ids::ItemOfOffer(id) - 1)]);
}

void LevelUpUpgradeScript::ChooseButton(int n) {
    Highlight(n);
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
