#include "multiplayer/collider_damage_script.h"

#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_char_stats.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace hf {

void ColliderDamageScript::OnContactEnter(Collider& other) {
    MpCharMovement* attacker = mpCharMove.Get();
    // Only a hero's own body counts, never another attack's hit-box on it.
    MpCharMovement* victim = other.Object().Get<MpCharMovement>();
    if (!attacker || !victim || victim == attacker || victim->team == attacker->team) return;
    if (MpCharStats* stats = victim->Object().Get<MpCharStats>()) stats->TakeDamage(damage);
}

}  // namespace hf
