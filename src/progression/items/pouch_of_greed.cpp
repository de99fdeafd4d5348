/*
 * Adds each level's step to the hero's gold factor; three levels at 0.1 add 0.3.
 */
#include "progression/items/pouch_of_greed.h"

#include "hero/char_health.h"

namespace hf {

void PouchOfGreed::ApplyLevel() {
    if (CharHealth* hero = Hero()) hero->goldIncomeMultiplier += goldIncomeIncrease;
}

}  // namespace hf
