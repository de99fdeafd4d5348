#include "progression/weapon_controller.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"

namespace hf {

CharHealth* WeaponController::Hero() const { return Object().Get<CharHealth>(); }

void WeaponController::RaiseLevel() {
    if (isEvolved) return;
    const int before = currentLevel;
    currentLevel = before + 1;
    if (before == 0) {
        Activate();
        if (ItemSlotScript::Instance) ItemSlotScript::Instance->GotWeapon(weaponId);
        if (LevelUpUpgradeScript* record = LevelUpUpgradeScript::Instance) {
            currentWeaponSlot = record->nextWeaponSlot;
            record->WeaponUpgraded(weaponId);
        }
    } else if (before <= 5) {
        ApplyLevel(currentLevel);
    } else if (before == 6) {
        isEvolved = true;
        if (CountsAsEvolution())
            if (CharHealth* hero = Hero()) hero->evolvedWepNumber += 1;
        std::string icon = EvolvedIcon();
        if (ItemSlotScript::Instance && !icon.empty()) ItemSlotScript::Instance->EvolvedPics(icon, currentWeaponSlot);
        Evolve();
    }
    RecordLevel();
}

void WeaponController::RecordLevel() {
    LevelUpUpgradeScript* record = LevelUpUpgradeScript::Instance;
    if (!record) return;
    if (currentLevel == 1) {
        record->weaponLevelList.push_back(currentLevel);
    } else if (currentWeaponSlot >= 1 && size_t(currentWeaponSlot) <= record->weaponLevelList.size()) {
        record->weaponLevelList[size_t(currentWeaponSlot - 1)] = currentLevel;
    }
}

}  // namespace hf
