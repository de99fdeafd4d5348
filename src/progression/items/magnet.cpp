/*
 * Adds each level's step to the hero's pick-up range multiplier, so levels sum.
 */
#include "progression/items/magnet.h"

#include "hero/char_health.h"

namespace hf {

void Magnet::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->pickUpRangeMultiplier += pickUpRangeIncrease;
}

}  // namespace hf
