#pragma once
// The base of BoxCollider2D and CircleCollider2D: a shape on this object that touches others.
//
// A collider rides on the body of the nearest Rigidbody2D at or above its object. Without one it
// gets a body of its own that follows the transform: a static body for solid shapes, and for
// triggers a dynamic body that never moves by itself, so that triggers also see still props.
// (Box2D makes no contact between two bodies that are both static or kinematic.)
//
// Contacts, delivered after the physics step to every live component of the collider's object
// and of its body's object:
//   - either collider a trigger: OnContactEnter, one OnContactStay per physics step while they
//     overlap (the step of the enter included), OnContactExit. The exit also comes at once when
//     a collider is disabled or destroyed or its object deactivated, to whoever is still there.
//     Only a side that had the enter gets stays and the exit.
//   - both solid: OnCollisionStay on every physics step they touch.
// Objects being destroyed or deactivated receive nothing more. A shape rebuilt while it keeps
// touching carries on without an exit and a new enter.
//
// The fields and the object's world scale and mirroring may change at any time; the shape is
// rebuilt at the next physics step when they did.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/placement_2d.h"

class b2Fixture;

namespace hf {

class ContactTracker;
class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;

// A collider's shape in its object's local units, before the world transform.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 size;         // box: full width and height
    float radius = 0;  // circle
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;  // centre of the shape in the object's local units

    virtual ColliderShape Shape() const = 0;

    // The Rigidbody2D this shape moves with, or nullptr when it has a body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    // The object whose body carries the shape (this object or an ancestor); nullptr while the
    // shape is not in the physics world (disabled, or added since the last physics step).
    GameObject* BodyObject() const;
    // Creation order within the scene; overlap queries list colliders by it.
    uint32_t Serial() const { return serial_; }

    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final;
    // Behaviour on contact belongs in the object's other components; sealed so that contacts
    // need not visit the collider itself.
    void OnContactEnter(Collider&) final {}
    void OnContactStay(Collider&) final {}
    void OnContactExit(Collider&) final {}
    void OnCollisionStay(Collider&) final {}

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class CrowdContacts;

    PhysicsWorld* world_ = nullptr;  // set while registered
    PhysicsBody* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;  // nullptr also when the shape is degenerate (zero scale)
    bool inCrowd_ = false;          // instead of a fixture: the circle of a crowd body
    uint32_t serial_ = 0;
    int registryIndex_ = -1;
    int pendingIndex_ = -1;
    int layer_ = 0;  // the layer the fixture was filtered with
    // What the fixture was built from, to notice changes.
    ColliderShape builtShape_;
    bool builtTrigger_ = false;
    Placement2D builtPlacement_;
    uint32_t checkedVersion_ = 0;
    uint32_t builtEpoch_ = 0;  // the body's shapeEpoch when built
    uint64_t ancestry_ = 0;    // the chain of parents the body was resolved through
};

}  // namespace hf
