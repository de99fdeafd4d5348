/*
 * Adds each level's fraction to the hero's critical chance; five levels at 0.03 add 0.15.
 */
#include "progression/items/whetstone.h"

#include "hero/char_health.h"

namespace hf {

void Whetstone::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->criticalMultiplier += criticalMultiplierToIncrease;
}

}  // namespace hf
