#pragma once
// The run's record of owned weapons and items, the dispatch of an offer id to its owner, and the
// kill count. One per level scene, reached through Instance.
//
// Offer ids: 1 to 13 weapons, 14 to 26 passive items (item id = offer id - 13), 998 a health
// potion, 999 gold.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;
class PassiveItem;
class WeaponController;
class Text;

class LevelUpUpgradeScript : public Component {
public:
    static inline LevelUpUpgradeScript* Instance = nullptr;

    static constexpr int kHealthPotionOffer = 998;
    static constexpr int kGoldOffer = 999;

    // The run record: index i describes HUD slot i + 1.
    std::vector<int> weaponIdList;
    std::vector<int> weaponLevelList;
    std::vector<int> itemIdList;
    std::vector<int> itemLevelList;
    int nextWeaponSlot = 1;
    int nextItemSlot = 1;
    int currentLevelOfSelectedItem = 0;

    int enemiesKilled = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // Level of offer id 1 to 26 (also kept in currentLevelOfSelectedItem); any other id
    // returns the last value looked up.
    int GetLevelOfItem(int id);
    void WeaponUpgraded(int id);
    void ItemUpgraded(int itemId);
    // Applies an offer id: a weapon's or item's upgrade, a potion (heal 20) or gold (10).
    void Upgrade(int id);
    // Opens the level-up offers; called by the hero's level-up.
    void LevelUpUpgrade();
    // Counts one killed enemy and shows the count.
    void EnemyDeathCounter();
    // A chest was picked up; the chest screen comes with the chest issue.
    void OpenChest();

    // Owners by offer id, found at creation (empty where a weapon or item does not exist).
    WeaponController* Weapon(int offerId) const;
    PassiveItem* Item(int itemId) const;
    int OwnedWeaponCount() const { return int(weaponIdList.size()); }
    int OwnedItemCount() const { return int(itemIdList.size()); }

    Handle<Text> enemyDeathCounterText;

private:
    void FindOwners();

    Handle<CharHealth> charHealth;
    std::array<Handle<WeaponController>, 13> weapons;
    std::array<Handle<PassiveItem>, 13> items;
};

}  // namespace hf
