/*
 * Raises the hero's burnMultiplier per level until maxLevel, keeping its own level count.
 */
#include "progression/items/fire_rune.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"

namespace hf {

// Keeps a healthScript that is already bound.
void FireRune::OnCreate() {
    if (!healthScript) healthScript = Object().GetInParent<CharHealth>();
}

void FireRune::UpgradeFireRune() {
    if (maxLeveled) return;
    if (healthScript) healthScript->burnMultiplier += burnMultiplierToIncrease;
    currentLevel += 1;
    if (currentLevel == maxLevel) maxLeveled = true;
}

}  // namespace hf
