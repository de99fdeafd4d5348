/*
 * Adds one level's step to the hero's projectileSpeedMultiplier, if a hero exists.
 */
#include "progression/items/gloves_of_swiftness.h"

#include "hero/char_health.h"

namespace hf {

void GlovesOfSwiftness::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->projectileSpeedMultiplier += projectileSpeedMultiplierToIncrease;
}

}  // namespace hf
