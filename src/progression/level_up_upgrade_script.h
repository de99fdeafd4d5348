#pragma once
// The run's offers: the level-up offer screen, the chest screen, the dispatch of an offer id to
// its owner, the queue of screens and their rewarded advert. One per level scene, reached
// through Instance. Its parts each do one job:
//   the record of owned weapons and items    run_record.h (the base; weapons and items write it)
//   what an offer button holds               offer_roll.h (pure)
//   what a chest grants                      chest_rules.h (pure)
//   the offer screen's controls              offer_view.h
//   the chest screen's controls              chest_view.h
//   the offer flow                           level_up_offers.cpp
//   the chest flow                           chest_screen.cpp
// The views are bases, so the scene builders bind their controls by the names they have here.
//
// Offer ids: hero/game_ids.h (1 to 13 weapons, 14 to 26 passive items, a potion, gold).
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hero/game_ids.h"
#include "platform/core/handle.h"
#include "progression/chest_view.h"
#include "progression/offer_roll.h"
#include "progression/offer_view.h"
#include "progression/run_record.h"

namespace hf {

class CharHealth;
class PassiveItem;
class RewardedAd;
class Text;
class WeaponController;

class LevelUpUpgradeScript : public RunRecord, public OfferScreenView, public ChestScreenView {
public:
    static inline LevelUpUpgradeScript* Instance = nullptr;

    static constexpr int kHealthPotionOffer = ids::kHealthPotionOffer;
    static constexpr int kGoldOffer = ids::kGoldOffer;

    LevelUpUpgradeScript();
    ~LevelUpUpgradeScript() override;

    int currentLevelOfSelectedItem = 0;
    Handle<Text> enemyDeathCounterText;

    // The rewarded advert of the open screen: it re-rolls the offers or re-draws the chest.
    std::string adUnitId;
    std::unique_ptr<RewardedAd> rewardedAd;
    bool getRewardForUpgrade = false;   // true: the offer screen owns the advert; false: the chest
    Handle<GameObject> continueButton;  // the pause screen's continue control, hidden over our screens

    // Icons (sprite names): weapons by offer id - 1, items by offer id - 14, evolved weapons in
    // the order of progression/evolutions.h (EvolvedIcon).
    std::array<std::string, ids::kWeaponCount> weaponSprites;
    std::array<std::string, ids::kItemCount> itemSprites;
    std::string potion, sikke;
    std::array<std::string, 15> evolvedSprites;

    // The chest's draw.
    std::vector<int> idsToRandom;
    int randomedIdForChest = 0;
    bool canReroll = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Tick(float dt) override;

    // Record and dispatch.
    // Level of offer id 1 to 26 (also kept in currentLevelOfSelectedItem); any other id
    // returns the last value looked up.
    int GetLevelOfItem(int id);
    // Resumes the run, closes the offer and chest screens, then applies an offer id: a
    // weapon's or item's upgrade, a potion (heal 20) or gold (10).
    void Upgrade(int id);
    // Counts one killed enemy and shows the count.
    void EnemyDeathCounter();

    // Offer screen (level_up_offers.cpp).
    // Opens the offers; the level scene wires it to the hero's level-up.
    void LevelUpUpgrade();
    void Button1() { ChooseButton(1); }
    void Button2() { ChooseButton(2); }
    void Button3() { ChooseButton(3); }
    void UpgradeSelectedButton();
    void RerollUpgrades();

    // Chest screen (chest_screen.cpp).
    void OpenChest();
    void AcceptRandomedItem();
    void Reroll();

    // The hero fell: an open offer or chest screen is put away as it stands, and screens asked
    // for until the hero is up again wait their turn. The level scene wires both to the run.
    void SetScreensAside();
    // The hero stands again: the screen put away comes back, paused, as it was left.
    void BringScreensBack();

    // The screen's advert.
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward();

    // Owners by offer id, found at creation (empty where a weapon or item does not exist).
    WeaponController* Weapon(int offerId) const;
    PassiveItem* Item(int itemId) const;
    CharHealth* Hero() const { return charHealth.Get(); }

private:
    enum class Screen { Offers, Chest };

    void FindOwners();
    void LoadAdvert(bool forUpgrade);
    void HideContinueButton();
    // A screen asked for while another is open waits its turn, so no level-up or chest is lost.
    bool QueueIfBusy(Screen screen);
    void OpenNextQueued();

    // Offers.
    void OpenOffers();
    Routine RollRoutine();
    void RollButton(int n);
    offers::Pool OfferPool();
    void ChooseButton(int n);

    // Chest.
    void OpenChestNow();
    Routine ChestRoutine();
    std::string ChestIcon(int id, int level) const;

    Handle<CharHealth> charHealth;
    std::array<Handle<WeaponController>, ids::kWeaponCount> weapons;
    std::array<Handle<PassiveItem>, ids::kItemCount> items;
    offers::RollState roll_;
    std::deque<Screen> queuedScreens_;
    bool heroDown_ = false;
    bool offersAside_ = false, chestAside_ = false;
    RoutineHandle rolling_, drawing_;
};

}  // namespace hf
