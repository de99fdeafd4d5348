/*
 * Hurts what the blast touches, passing along the hero looked up at the start. The timer set there
 * and the animation's event both destroy the object, whichever comes first.
 */
#include "weapons/bow/barent_explosion.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/animation_events.h"
#include "weapons/projectile_hit.h"

namespace hf {

namespace {
// Runs during static initialisation, tying the event name to the method before any blast exists.
const bool registered = AnimationEvents::Register("DestroyObject", &BarentExplosion::DestroyObject);
}  // namespace

BarentExplosion::~BarentExplosion() = default;

void BarentExplosion::OnStart() {
    player = GetScene().FindWithTag("Player");
    GetScene().Destroy(Object(), lifetime);
}

void BarentExplosion::OnContactEnter(Collider& other) {
    HitEnemyOrProp(other.Object(), player.Get(), Position2D(), WeaponHit{damage, damageRange, force, critPercent});
}

void BarentExplosion::DestroyObject() {
    GetScene().Destroy(Object());
}

}  // namespace hf
