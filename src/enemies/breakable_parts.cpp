/*
 * Throws a piece once at its start, with both signs equally open to spin and shove; without a
 * Rigidbody2D it gets neither.
 */
#include "enemies/breakable_parts.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody_2d.h"

namespace hf {

void BreakableParts::OnStart() {
    rb = Object().Get<Rigidbody2D>();
    if (!rb) return;
    rb->AddTorque(Rng().Range(-torque, torque));
    float x = Rng().Range(-force, force);
    float y = Rng().Range(-force, force);
    rb->AddForce({x, y});
}

}  // namespace hf
