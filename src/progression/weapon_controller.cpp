/*
 * Applies the hero's stats to weapon numbers and moves a weapon through its levels. The stat
 * formulas look the hero up on each call, so a changed stat counts from the next call. RaiseLevel
 * calls the virtual hooks for the weapon's own behaviour and finishes by writing the new level to
 * the run record.
 */
#include "progression/weapon_controller.h"

#include "hero/char_health.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "progression/item_slot_script.h"
#include "progression/run_record.h"

namespace hf {

CharHealth* WeaponController::Hero() const {
    return Object().Get<CharHealth>();
}

const HeroStats* WeaponController::Stats() const {
    return Object().Get<HeroStats>();
}

float WeaponController::HeroDamage(float d) const {
    const HeroStats* s = Stats();
    // Damage 20 with a multiplier of 0.25 gives 25; without stats the bonus is 0.
    return d + d * (s ? s->damageMultiplier : 0);
}

float WeaponController::HeroCooldown(float c) const {
    const HeroStats* s = Stats();
    return c - c * (s ? s->cooldownDecreaseMultiplier : 0);
}

float WeaponController::HeroAreaAdded(float size) const {
    const HeroStats* s = Stats();
    // Size 2 with a bonus of 0.5 gives 2.5 here, but 3 in HeroAreaScaled.
    return size + (s ? s->damageAreaMultiplier : 0);
}

float WeaponController::HeroAreaScaled(float size) const {
    const HeroStats* s = Stats();
    return size * (1 + (s ? s->damageAreaMultiplier : 0));
}

float WeaponController::HeroProjectileSpeed(float v) const {
    const HeroStats* s = Stats();
    return v * (s ? s->projectileSpeedMultiplier : 1);
}

float WeaponController::HeroSlow() const {
    const HeroStats* s = Stats();
    return s ? s->slowDownMultiplier : 0;
}

float WeaponController::HeroEffectSeconds() const {
    return EffectSeconds(Stats());
}

int WeaponController::HeroExtraProjectiles() const {
    const HeroStats* s = Stats();
    return s ? s->projectileNumber : 0;
}

void WeaponController::RaiseLevel() {
    if (isEvolved) return;
    const int before = currentLevel;
    currentLevel = before + 1;
    // The branches test the old level: 0 activates, 1 to 5 apply levels 2 to 6, and 6 evolves at
    // 7.
    if (before == 0) {
        Activate();
        if (ItemSlotScript::Instance) ItemSlotScript::Instance->GotWeapon(weaponId);
        if (RunRecord* record = RunRecord::Current) {
            // The slot is read before WeaponUpgraded advances the counter, or the weapon would
            // hold its successor's number.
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
    // Comes last because later levels are written by the slot assigned above.
    RecordLevel();
}

void WeaponController::RecordLevel() {
    if (RunRecord* record = RunRecord::Current) record->RecordWeaponLevel(currentWeaponSlot, currentLevel);
}

}  // namespace hf
