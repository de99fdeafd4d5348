/*
 * Moves the arrow toward its target point on each physics step and spends it on the first hero of
 * another team it touches. The lifetime set in OnStart removes an arrow that meets nobody.
 */
#include "multiplayer/arrow_script.h"

#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_char_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace hf {

void ArrowScript::OnStart() {
    GetScene().Destroy(Object(), lifetime);
}

void ArrowScript::PhysicsTick(float dt) {
    if (GameObject* target = targetPoint.Get()) {
        Vec2 at = MoveTowards(Position2D(), target->Position2D(), speed * dt);
        GetTransform().SetPosition({at.x, at.y, 0});
    }
}

void ArrowScript::OnContactEnter(Collider& other) {
    if (spent_) return;
    MpCharMovement* hero = other.Object().Get<MpCharMovement>();
    if (!hero || hero->team == team) return;  // its own team is passed through
    // Set before the arrow is destroyed, so a further contact reported until then deals no second
    // damage.
    spent_ = true;
    if (MpCharStats* stats = hero->Object().Get<MpCharStats>()) stats->TakeDamage(damage);
    GetScene().Destroy(Object());
}

}  // namespace hf
