/*
 * Counts down game time in Tick and heals the hero whenever a second has run out.
 */
#include "progression/items/melenir_stone.h"

#include "hero/char_health.h"

namespace hf {

void MelenirStone::Tick(float dt) {
    if (currentLevel == 0) return;
    if (timer > 0) timer -= dt;
    if (timer <= 0) {
        if (CharHealth* hero = Hero()) hero->HealthUp(currentHealthUpAmount);
        // Restarts from a full second, so one long frame still gives a single heal.
        timer = 1;
    }
}

}  // namespace hf
