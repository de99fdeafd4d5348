/*
 * Adds one level's step to the hero's armorPercent, if present.
 */
#include "progression/items/armor.h"

#include "hero/char_health.h"

namespace hf {

void Armor::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->armorPercent += armorPercentToIncrease;
}

}  // namespace hf
