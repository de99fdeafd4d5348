#pragma once
// A Box2D body for this object and the colliders below it that have no body of their own.
//
// The game may keep setting the object's position (an enemy chasing the hero): the body is
// moved there before each physics step and keeps its velocity, so a knock-back impulse acts on
// top of the chase. After the step a dynamic or kinematic body writes its motion back to the
// transform.
//
// Box2D makes no contact unless one of the two bodies is dynamic: a kinematic or static body
// never meets another one, nor a solid collider without a Rigidbody2D (a still prop). An object
// that moves and must see still props takes a dynamic body with gravityScale 0.
//
// With `crowd` set the body lives in the physics module's crowd instead of Box2D: built for the
// thousands of a horde, it carries one circle (the first CircleCollider2D on its object or
// below), keeps off other crowd bodies by itself and meets Box2D's shapes with the same contact
// hooks. It takes forces, impulses, velocity and drag as a dynamic body does; it does not turn.
// See crowd.h.
//
// The fields may change at any time and apply at the next physics step (a body that changes
// `crowd` is made anew there, keeping its velocity).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace hf {

class PhysicsWorld;
struct PhysicsBody;

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;                // kilograms; the colliders only place the centre of mass
    float linearDamping = 0;       // per second; how quickly a push dies away ("drag")
    float angularDamping = 0.05f;  // per second
    float gravityScale = 1;        // times the world gravity, which is zero unless set
    bool fixedRotation = false;    // contacts and torques never turn the body
    bool crowd = false;            // one of the horde: see above

    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : bodyType(type) {}

    // World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A force or torque acts during the next physics step only: velocity += force / mass × step.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    // An impulse changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);

    void OnEnable() final;
    void OnDisable() final;
    // Sealed: contacts go to the object's other components (see collider.h).
    void OnContactEnter(Collider&) final {}
    void OnContactStay(Collider&) final {}
    void OnContactExit(Collider&) final {}
    void OnCollisionStay(Collider&) final {}

private:
    friend class PhysicsWorld;
    b2Body* Body() const;
    Vec2* CrowdVelocity() const;  // the crowd's velocity of this body, or nullptr

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // Kept while there is no body, and given to the next one.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    // What the body was last set up with, to notice changes of the fields.
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedMass_ = 1, appliedLinearDamping_ = 0, appliedAngularDamping_ = 0.05f, appliedGravityScale_ = 1;
    bool appliedFixedRotation_ = false;
};

}  // namespace hf
