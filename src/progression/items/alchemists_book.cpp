/*
 * Adds one level's step to the hero's weaponEffectsMultiplier, if a hero exists.
 */
#include "progression/items/alchemists_book.h"

#include "hero/char_health.h"

namespace hf {

void AlchemistsBook::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->weaponEffectsMultiplier += weaponEffectsToIncrease;
}

}  // namespace hf
