/*
 * Adds one level's step to the hero's damageMultiplier, if a hero exists.
 */
#include "progression/items/bracers_of_power.h"

#include "hero/char_health.h"

namespace hf {

void BracersOfPower::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->damageMultiplier += damageMultiplierIncrease;
}

}  // namespace hf
