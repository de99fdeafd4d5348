/*
 * Raises the hero's slowDownMultiplier, then tells the weapons.
 */
#include "progression/items/curse_rune.h"

#include "hero/char_health.h"
#include "progression/weapon_controller.h"

namespace hf {

void CurseRune::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->slowDownMultiplier += slowDownMultiplierToIncrease;
    // Passes the step alone, not the hero's new total.
    TellWeapons([this](WeaponController& w) { w.HeroSlowRaised(slowDownMultiplierToIncrease); });
}

}  // namespace hf
