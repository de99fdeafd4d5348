/*
 * Adds one level's step to the hero's experienceMultiplier, if a hero exists.
 */
#include "progression/items/book_of_lore.h"

#include "hero/char_health.h"

namespace hf {

void BookOfLore::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->experienceMultiplier += experienceMultiplierToIncrease;
}

}  // namespace hf
