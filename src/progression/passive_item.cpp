/*
 * Runs the upgrade protocol shared by the items and finds the hero through the parent objects at
 * each call. Upgrade claims a HUD slot at the first level, lets the subclass raise its stat, then
 * counts the level and writes it to the run record if there is one.
 */
#include "progression/passive_item.h"

#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "hero/game_ids.h"
#include "platform/core/game_object.h"
#include "progression/item_slot_script.h"
#include "progression/run_record.h"
#include "progression/weapon_controller.h"

namespace hf {

CharHealth* PassiveItem::Hero() const {
    return Object().GetInParent<CharHealth>();
}

CharMovement* PassiveItem::Movement() const {
    return Object().GetInParent<CharMovement>();
}

void PassiveItem::TellWeapons(const std::function<void(WeaponController&)>& tell) const {
    CharHealth* hero = Hero();
    if (!hero) return;
    // Looping over ids first fixes the order of the calls, whatever order the components have.
    for (int weaponId : {ids::kChainedAxes, ids::kRavens, ids::kFireCloak})
        for (WeaponController* w : hero->Object().GetAll<WeaponController>())
            if (w->weaponId == weaponId) tell(*w);
}

void PassiveItem::Upgrade() {
    RunRecord* record = RunRecord::Current;
    if (currentLevel == 0) {
        // Read before the item is announced and recorded, so it keeps the slot that was next on
        // its arrival.
        if (record) currentItemSlot = record->nextItemSlot;
        if (ItemSlotScript::Instance) ItemSlotScript::Instance->GotItem(itemId);
        if (record) record->ItemUpgraded(itemId);
    }
    if (!maxLeveled) {
        // Runs before the count goes up, so ApplyLevel sees the old level, 0 the first time.
        ApplyLevel();
        currentLevel += 1;
        if (record) record->RecordItemLevel(currentItemSlot, currentLevel);
    }
    if (currentLevel == maxLevel) maxLeveled = true;
}

}  // namespace hf
