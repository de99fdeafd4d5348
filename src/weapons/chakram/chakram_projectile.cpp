/*
 * Settles the flight direction once, pushes the body along it once, and from then on only spins
 * it. The thrower sets speed and duration and calls Launch before OnStart uses them; a chakram
 * that was not launched by then launches itself without an aim.
 */
#include "weapons/chakram/chakram_projectile.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody_2d.h"
#include "weapons/launch.h"

namespace hf {

void ChakramProjectile::Launch(std::optional<Vec2> aim) {
    launched_ = true;
    if (aim) targetLock = *aim;
    const Vec2 along = LaunchDirection(chakram ? *chakram : Object(), aim);
    direction = {along.x, along.y, 0};
}

void ChakramProjectile::OnStart() {
    if (!launched_) Launch(std::nullopt);
    if (chakram) GetScene().Destroy(*chakram, duration);
    player = GetScene().FindWithTag("Player");
    // One push, not an impulse: it acts for the next physics step only.
    if (auto* body = Object().Get<Rigidbody2D>()) body->AddForce(direction.XY() * speed);
}

void ChakramProjectile::Tick(float dt) {
    Transform& t = GetTransform();
    // At 1440 degrees per second and 60 frames per second this adds 24 degrees a frame.
    t.SetRotation(Quat::AngleAxis(rotationSpeed * dt, {0, 0, 1}) * t.Rotation());
}

}  // namespace hf
