/*
 * Ties a collider to the physics world through its component events: enabling registers it,
 * disabling removes it and a new parent has its body rechecked. The last two act only while world_
 * is set, so an unregistered collider ignores them.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace hf {

Rigidbody2D* Collider::AttachedRigidbody() const {
    return body_ ? body_->rigidbody : nullptr;
}

GameObject* Collider::BodyObject() const {
    return body_ ? body_->object : nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->AddCollider(*this);
    else
        Log::WarnOnce("physics:collider", "no physics module is installed; '", Object().name,
                      "' and others do not collide");
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnParentChanged() {
    if (world_) world_->RecheckBody(*this);
}

}  // namespace hf
