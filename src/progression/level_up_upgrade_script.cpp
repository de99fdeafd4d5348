/*
 * Turns offer ids into upgrades and makes the offer and chest screens take turns. OnCreate looks
 * up the hero's weapons and items once and stores them in tables by id, which Weapon and Item read
 * afterwards. QueueIfBusy holds back a screen request that comes at a bad moment, and Upgrade
 * closes the open screen, applies the offer and opens the next one in the queue. SetScreensAside
 * and BringScreensBack hide and restore screens around the same queue while the hero is down. The
 * flag given to LoadAdvert decides which screen an earned reward serves.
 */
#include "progression/level_up_upgrade_script.h"

#include <string>

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/ads/ad_units.h"
#include "platform/ads/advert.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/passive_item.h"
#include "progression/run_pause.h"
#include "progression/weapon_controller.h"

namespace hf {

LevelUpUpgradeScript::LevelUpUpgradeScript() : adUnitId(BuildAdSettings().rewardedUnitId) {}

LevelUpUpgradeScript::~LevelUpUpgradeScript() = default;

void LevelUpUpgradeScript::OnCreate() {
    RunRecord::OnCreate();
    Instance = this;
    FindOwners();
}

void LevelUpUpgradeScript::OnDestroy() {
    RunRecord::OnDestroy();
    // Cleared only if it still points here, so another instance that has registered since keeps
    // its place.
    if (Instance == this) Instance = nullptr;
}

void LevelUpUpgradeScript::Tick(float) {
    if (DevKeyDown(Key::F5)) OpenChest();
}

// Weapons sit on the hero itself, items on its "Accessories" child. Without a hero the tables stay
// empty and every lookup returns null. If two components carry the same id, the last one found
// takes the entry.
void LevelUpUpgradeScript::FindOwners() {
    GameObject* hero = FindHeroObject(GetScene());
    if (!hero) return;
    charHealth = hero->Get<CharHealth>();
    for (WeaponController* w : hero->GetAll<WeaponController>())
        if (ids::IsWeapon(w->weaponId)) weapons[size_t(w->weaponId - 1)] = w;
    if (GameObject* accessories = hero->Child("Accessories"))
        for (PassiveItem* item : accessories->GetAll<PassiveItem>())
            if (ids::IsItem(item->itemId)) items[size_t(item->itemId - 1)] = item;
}

WeaponController* LevelUpUpgradeScript::Weapon(int offerId) const {
    return ids::IsWeapon(offerId) ? weapons[size_t(offerId - 1)].Get() : nullptr;
}

PassiveItem* LevelUpUpgradeScript::Item(int itemId) const {
    return ids::IsItem(itemId) ? items[size_t(itemId - 1)].Get() : nullptr;
}

// A valid id whose owner is not there gives 0, the same as one not yet owned.
int LevelUpUpgradeScript::GetLevelOfItem(int id) {
    if (ids::IsWeapon(id)) {
        WeaponController* w = Weapon(id);
        currentLevelOfSelectedItem = w ? w->currentLevel : 0;
    } else if (ids::IsItemOffer(id)) {
        PassiveItem* item = Item(ids::ItemOfOffer(id));
        currentLevelOfSelectedItem = item ? item->currentLevel : 0;
    }
    return currentLevelOfSelectedItem;
}

void LevelUpUpgradeScript::Upgrade(int id) {
    // Resuming comes before OpenNextQueued at the end; the other way round, it would undo the
    // pause of the screen that opens next.
    ResumeRun();
    HideOfferScreen();
    ShowChestScreen(false);
    if (ids::IsWeapon(id)) {
        if (WeaponController* w = Weapon(id))
            w->Upgrade();
        else
            Log::WarnOnce("weapon-missing-" + std::to_string(id), "weapon ", id, " is not built yet; upgrade skipped");
    } else if (ids::IsItemOffer(id)) {
        // Item offers start after the 13 weapons, so offer id 15 upgrades item 2.
        if (PassiveItem* item = Item(ids::ItemOfOffer(id)))
            item->Upgrade();
        else
            Log::WarnOnce("item-missing-" + std::to_string(id), "item ", ids::ItemOfOffer(id),
                          " is not built yet; upgrade skipped");
    } else if (id == kHealthPotionOffer) {
        if (charHealth) charHealth->HealthUp(20);
    } else if (id == kGoldOffer) {
        if (charHealth) charHealth->GetSikke(10);
    }
    // Runs after the upgrade, so queued offers are rolled from the new levels.
    OpenNextQueued();
}

void LevelUpUpgradeScript::EnemyDeathCounter() {
    enemiesKilled += 1;
    if (enemyDeathCounterText) enemyDeathCounterText->SetText(std::to_string(enemiesKilled));
}

// True means the request was stored and the caller must open nothing. A fallen hero counts as busy
// even when no screen is showing.
bool LevelUpUpgradeScript::QueueIfBusy(Screen screen) {
    if (!OfferScreenOpen() && !ChestScreenOpen() && !heroDown_) return false;
    queuedScreens_.push_back(screen);
    return true;
}

// Opens the oldest request only; the rest wait for the next Upgrade. It calls the opening methods
// directly, past the busy check.
void LevelUpUpgradeScript::OpenNextQueued() {
    if (queuedScreens_.empty()) return;
    Screen next = queuedScreens_.front();
    queuedScreens_.pop_front();
    if (next == Screen::Offers)
        OpenOffers();
    else
        OpenChestNow();
}

void LevelUpUpgradeScript::SetScreensAside() {
    heroDown_ = true;
    // A second call finds both screens already hidden, so the flags are or-ed; a plain assignment
    // would forget what the first call put away.
    offersAside_ = offersAside_ || OfferScreenOpen();
    chestAside_ = chestAside_ || ChestScreenOpen();
    if (upgradeMenu) upgradeMenu->SetActive(false);
    ShowChestScreen(false);
}

void LevelUpUpgradeScript::BringScreensBack() {
    if (!heroDown_) return;
    heroDown_ = false;
    // Nothing was put away, so a request queued while the hero was down opens now. Otherwise the
    // queue waits until the restored screen is done.
    if (!offersAside_ && !chestAside_) return OpenNextQueued();
    PauseRun();
    HideContinueButton();
    // Activates the menu directly, because ShowOfferScreen would clear the button already chosen.
    if (offersAside_ && upgradeMenu) upgradeMenu->SetActive(true);
    if (chestAside_) ShowChestScreen(true);
    offersAside_ = chestAside_ = false;
}

void LevelUpUpgradeScript::HideContinueButton() {
    if (continueButton) continueButton->SetActive(false);
}

void LevelUpUpgradeScript::LoadAdvert(bool forUpgrade) {
    // The flag and the listeners are in place before LoadAd, since the loaded handler reads the
    // flag to tell whose advert it is.
    getRewardForUpgrade = forUpgrade;
    rewardedAd = std::make_unique<RewardedAd>(adUnitId);
    rewardedAd->OnAdLoaded.AddListener([this] { HandleRewardedAdLoaded(); });
    rewardedAd->OnUserEarnedReward.AddListener([this](const AdReward&) { HandleUserEarnedReward(); });
    rewardedAd->LoadAd();
}

void LevelUpUpgradeScript::HandleRewardedAdLoaded() {
    // Only the chest's re-draw control waits for the advert; the offers' re-roll is always shown.
    if (!getRewardForUpgrade && canReroll && rerollButton) rerollButton->interactable = true;
}

void LevelUpUpgradeScript::HandleUserEarnedReward() {
    PauseRun();
    if (getRewardForUpgrade) {
        // Skips the busy check: with the offer screen still open, LevelUpUpgrade would only queue
        // the re-roll behind it.
        OpenOffers();
        return;
    }
    idsToRandom.clear();
    if (acceptButton) acceptButton->interactable = false;
    // While this is false, HandleRewardedAdLoaded leaves the re-draw control alone.
    canReroll = false;
    RestartChestAnimations();
    // Ends a draw still in progress, so that two routines do not run on the same chest.
    StopRoutine(drawing_);
    drawing_ = StartRoutine(ChestRoutine());
}

}  // namespace hf
