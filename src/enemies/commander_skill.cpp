/*
 * While the skill is active, an enemy touching this collider is made to charge; Tick ends the
 * skill once timer has run down.
 */
#include "enemies/commander_skill.h"

#include "enemies/enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace hf {

void CommanderSkill::Tick(float dt) {
    if (timer > 0)
        timer -= dt;
    else
        skillActive = false;
}

void CommanderSkill::OnContactEnter(Collider& other) {
    // Contacts are judged as they begin, against the flag at that moment.
    if (!skillActive || !other.Object().HasTag("Enemy")) return;
    if (auto* enemy = other.Object().Get<EnemyMovement>()) enemy->charge(chargeDuration);  // commanders ignore it
}

}  // namespace hf
