/*
 * Adds each level's share to the hero's cooldown reduction, so levels sum rather than compound.
 */
#include "progression/items/mana_rune.h"

#include "hero/char_health.h"

namespace hf {

void ManaRune::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->cooldownDecreaseMultiplier += cooldownDecreaseMultiplierToIncrease;
}

}  // namespace hf
