/*
 * Each upgrade appends an id and advances the next slot number, so a caller that wants its own
 * slot must read that number first.
 */
#include "progression/run_record.h"

namespace hf {

namespace {

void Record(std::vector<int>& levels, int slot, int level) {
    // Level 1 appends whatever the slot says; slot 3 at level 4 overwrites index 2, if three
    // entries exist.
    if (level == 1)
        levels.push_back(level);
    else if (slot >= 1 && size_t(slot) <= levels.size())
        levels[size_t(slot - 1)] = level;
}

}  // namespace

void RunRecord::OnCreate() {
    Current = this;
}

void RunRecord::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void RunRecord::WeaponUpgraded(int id) {
    weaponIdList.push_back(id);
    nextWeaponSlot += 1;
}

void RunRecord::ItemUpgraded(int itemId) {
    itemIdList.push_back(itemId);
    nextItemSlot += 1;
}

void RunRecord::RecordWeaponLevel(int slot, int level) {
    Record(weaponLevelList, slot, level);
}

void RunRecord::RecordItemLevel(int slot, int level) {
    Record(itemLevelList, slot, level);
}

}  // namespace hf
