#include "progression/passive_item.h"

#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "platform/core/game_object.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/weapon_controller.h"

namespace hf {

CharHealth* PassiveItem::Hero() const { return Object().GetInParent<CharHealth>(); }

CharMovement* PassiveItem::Movement() const { return Object().GetInParent<CharMovement>(); }

void PassiveItem::TellWeapons(const std::function<void(WeaponController&)>& tell) const {
    LevelUpUpgradeScript* record = LevelUpUpgradeScript::Instance;
    if (!record) return;
    for (int weaponId : {2, 9, 10})  // chained axes, ravens, fire cloak
        if (WeaponController* w = record->Weapon(weaponId)) tell(*w);
}

void PassiveItem::Upgrade() {
    LevelUpUpgradeScript* record = LevelUpUpgradeScript::Instance;
    if (currentLevel == 0) {
        if (record) currentItemSlot = record->nextItemSlot;
        if (ItemSlotScript::Instance) ItemSlotScript::Instance->GotItem(itemId);
        if (record) record->ItemUpgraded(itemId);
    }
    if (!maxLeveled) {
        ApplyLevel();
        currentLevel += 1;
        if (record) {
            if (currentLevel == 1) {
                record->itemLevelList.push_back(currentLevel);
            } else if (currentItemSlot >= 1 && size_t(currentItemSlot) <= record->itemLevelList.size()) {
                record->itemLevelList[size_t(currentItemSlot - 1)] = currentLevel;
            }
        }
    }
    if (currentLevel == maxLevel) maxLeveled = true;
}

}  // namespace hf
