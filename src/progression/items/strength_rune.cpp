/*
 * Raises the hero's effect-size bonus first, then hands both the step and the new total to the
 * weapons that TellWeapons reaches.
 */
#include "progression/items/strength_rune.h"

#include "hero/char_health.h"
#include "progression/weapon_controller.h"

namespace hf {

void StrengthRune::ApplyLevel() {
    CharHealth* hero = Hero();
    if (!hero) return;
    hero->damageAreaMultiplier += damageAreaMultiplierToIncrease;
    const float area = hero->damageAreaMultiplier;
    TellWeapons([this, area](WeaponController& w) { w.HeroAreaRaised(damageAreaMultiplierToIncrease, area); });
}

}  // namespace hf
