#pragma once
// The run's record of owned weapons and items: which offer id sits in which HUD slot, at which
// level, and how many enemies fell. Weapons and items write to it as they level
// (WeaponController, PassiveItem); the offers and chests read it. It is the base of
// LevelUpUpgradeScript, which adds the screens, so the record is reached as
// `RunRecord::Current` by those who only write to it.
//
//     if (RunRecord* record = RunRecord::Current) record->RecordWeaponLevel(slot, level);
#include <vector>

#include "platform/core/component.h"

namespace hf {

class RunRecord : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    // The level scene's record, set while it lives.
    static inline RunRecord* Current = nullptr;

    // Index i describes HUD slot i + 1.
    std::vector<int> weaponIdList;
    std::vector<int> weaponLevelList;
    std::vector<int> itemIdList;
    std::vector<int> itemLevelList;
    int nextWeaponSlot = 1;
    int nextItemSlot = 1;
    int enemiesKilled = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // A weapon (offer id) or item (item id) took the next slot.
    void WeaponUpgraded(int id);
    void ItemUpgraded(int itemId);
    // Writes a level: a new entry on level 1, else the slot's entry (1-based; others ignored).
    void RecordWeaponLevel(int slot, int level);
    void RecordItemLevel(int slot, int level);

    int OwnedWeaponCount() const { return int(weaponIdList.size()); }
    int OwnedItemCount() const { return int(itemIdList.size()); }
};

}  // namespace hf
