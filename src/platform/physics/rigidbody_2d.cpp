/*
 * Sends velocity, force and impulse calls to wherever the body currently lives: the crowd, Box2D
 * or, while there is no body, the component's own stored values. The body is looked up on each
 * call, so one remade in between is picked up. Forces and torques need a body and are otherwise
 * dropped.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace hf {

b2Body* Rigidbody2D::Body() const {
    return body_ ? body_->body : nullptr;
}

Vec2* Rigidbody2D::CrowdVelocity() const {
    return body_ && body_->InCrowd() ? &world_->CrowdVelocityOf(*body_) : nullptr;
}

Vec2 Rigidbody2D::Velocity() const {
    if (Vec2* v = CrowdVelocity()) return *v;
    if (b2Body* b = Body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (Vec2* v = CrowdVelocity()) *v = velocity;
    if (b2Body* b = Body()) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* b = Body()) return b->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (body_ && body_->InCrowd()) world_->AddCrowdForce(*body_, force);
    // The true wakes a sleeping body, on which Box2D would otherwise ignore the force.
    if (b2Body* b = Body()) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (b2Body* b = Body()) b->ApplyTorque(torque, true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (Vec2* v = CrowdVelocity()) {
        // An impulse of 2 on a mass of 0.5 adds 4; the floor keeps a zero mass from dividing by
        // zero. Box2D itself ignores impulses on bodies that are not dynamic, so its branch needs
        // no type test.
        if (bodyType == BodyType::Dynamic) *v += impulse / std::max(mass, 1e-4f);
    } else if (b2Body* b = Body()) {
        b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    } else if (bodyType == BodyType::Dynamic) {
        velocity_ += impulse / std::max(mass, 1e-4f);  // the body that comes later gets it
    }
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->AddRigidbody(*this);
    else
        Log::WarnOnce("physics:rigidbody", "no physics module is installed; '", Object().name,
                      "' and others do not move by physics");
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveRigidbody(*this);
}

}  // namespace hf
