#pragma once
// The run's record of owned weapons and items, the dispatch of an offer id to its owner, the
// level-up offer screen, the chest screen and the kill count. One per level scene, reached
// through Instance. The parts live in their own files: the record and dispatch here, the offer
// screen in level_up_offers.cpp, the chest screen in chest_screen.cpp (its rules in
// chest_rules.h).
//
// Offer ids: 1 to 13 weapons, 14 to 26 passive items (item id = offer id - 13), 998 a health
// potion, 999 gold.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class Button;
class CharHealth;
class Image;
class LocalizedText;
class PassiveItem;
class RewardedAd;
class Text;
class WeaponController;

class LevelUpUpgradeScript : public Component {
public:
    static inline LevelUpUpgradeScript* Instance = nullptr;

    static constexpr int kHealthPotionOffer = 998;
    static constexpr int kGoldOffer = 999;

    LevelUpUpgradeScript();
    ~LevelUpUpgradeScript() override;

    // The run record: index i describes HUD slot i + 1.
    std::vector<int> weaponIdList;
    std::vector<int> weaponLevelList;
    std::vector<int> itemIdList;
    std::vector<int> itemLevelList;
    int nextWeaponSlot = 1;
    int nextItemSlot = 1;
    int currentLevelOfSelectedItem = 0;

    int enemiesKilled = 0;
    Handle<Text> enemyDeathCounterText;

    // The rewarded advert of the open screen: it re-rolls the offers or re-draws the chest.
    std::string adUnitId;
    std::unique_ptr<RewardedAd> rewardedAd;
    bool getRewardForUpgrade = false;   // true: the offer screen owns the advert; false: the chest
    Handle<GameObject> continueButton;  // the pause screen's continue control, hidden over our screens

    // Icons (sprite names): weapons by offer id - 1, items by offer id - 14, evolved weapons in
    // the chest's order (chest_rules.h).
    std::array<std::string, 13> weaponSprites;
    std::array<std::string, 13> itemSprites;
    std::string potion, sikke;
    std::array<std::string, 15> evolvedSprites;

    // The offer screen.
    struct OfferButton {
        Handle<Button> button;
        Handle<GameObject> highlight;
        Handle<Text> text;                                 // name and description
        Handle<LocalizedText> localization;                // its line
        Handle<Text> levelDisplayer;                       // the level number
        Handle<LocalizedText> levelDisplayerLocalization;  // the level label's line
        Handle<Image> image;                               // the icon
    };
    Handle<GameObject> upgradeMenu;
    std::array<OfferButton, 3> offerButtons;  // button1 to button3
    Handle<Button> lastSelectButton;          // the confirm control
    Handle<Button> rerollUpgradesButton;
    std::vector<int> weaponIdToRandomList, itemIdToRandomList;
    std::vector<int> weaponIdToNotShow, itemIdToNotShow;  // weapon offer ids, item ids
    int randomedId = 0;
    int buttonIdToSet = 1;
    bool canRollForWeapon = true, canRollForItem = true;
    int lastSelectedButton = 0;
    int button1ID = 0, button2ID = 0, button3ID = 0;

    // The chest screen.
    Handle<GameObject> chestScreen;
    Handle<Animator> chestAnim, chestHeadAnim;  // bool "openChest"
    Handle<Animator> effectAnim;                // bool "castEffect": the reward's glow
    Handle<Image> itemFromChestImage;
    Handle<Button> acceptButton;
    Handle<Button> rerollButton;
    std::vector<int> idsToRandom;
    int randomedIdForChest = 0;
    bool canReroll = false;
    Handle<LocalizedText> chesInfo;           // the reward's description
    Handle<LocalizedText> chestMenuItemName;  // the reward's name
    Handle<Text> chestMenuItemLevel;          // "Lv. 2 => Lv. 3"

    void OnCreate() override;
    void OnDestroy() override;
    void Tick(float dt) override;

    // Record and dispatch.
    // Level of offer id 1 to 26 (also kept in currentLevelOfSelectedItem); any other id
    // returns the last value looked up.
    int GetLevelOfItem(int id);
    void WeaponUpgraded(int id);
    void ItemUpgraded(int itemId);
    // Resumes the run, closes the offer and chest screens, then applies an offer id: a
    // weapon's or item's upgrade, a potion (heal 20) or gold (10).
    void Upgrade(int id);
    // Counts one killed enemy and shows the count.
    void EnemyDeathCounter();

    // Offer screen (level_up_offers.cpp).
    // Opens the offers; called by the hero's level-up.
    void LevelUpUpgrade();
    void Button1() { ChooseButton(1); }
    void Button2() { ChooseButton(2); }
    void Button3() { ChooseButton(3); }
    void UpgradeSelectedButton();
    void RerollUpgrades();
    // The offer id on button n (1 to 3), or 0.
    int ButtonId(int n) const;

    // Chest screen (chest_screen.cpp).
    void OpenChest();
    void AcceptRandomedItem();
    void Reroll();

    // The screen's advert.
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward();

    bool OfferScreenOpen() const;
    bool ChestScreenOpen() const;

    // Owners by offer id, found at creation (empty where a weapon or item does not exist).
    WeaponController* Weapon(int offerId) const;
    PassiveItem* Item(int itemId) const;
    CharHealth* Hero() const { return charHealth.Get(); }
    int OwnedWeaponCount() const { return int(weaponIdList.size()); }
    int OwnedItemCount() const { return int(itemIdList.size()); }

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
    void RollOnce();
    void Roll();
    void RollForWeapon();
    void RollForItem();
    void SetButton(int id, bool isItWeapon);
    void FillButton(int n, int id);
    void SetEmptyButton();
    void ChooseButton(int n);

    // Chest.
    void OpenChestNow();
    Routine ChestRoutine();
    void SetChestAnimations(bool open, bool effect);
    void RestartChestAnimations();
    void ShowChestReward();

    Handle<CharHealth> charHealth;
    std::array<Handle<WeaponController>, 13> weapons;
    std::array<Handle<PassiveItem>, 13> items;
    std::deque<Screen> queuedScreens_;
    RoutineHandle rolling_, drawing_;
};

}  // namespace hf
