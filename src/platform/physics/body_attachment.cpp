// Which Box2D body each collider rides on, and the fixtures on it. Part of PhysicsWorld.
#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/crowd_contacts.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_geometry.h"

namespace hf {

namespace {

// Dynamic shares the final return with any value outside the enum, so the function returns a type
// on every path.
b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

template <class Visit>
void ForEachInSubtree(GameObject& root, const Visit& visit) {
    visit(root);
    for (GameObject* child : root.transform.Children()) ForEachInSubtree(*child, visit);
}

}  // namespace

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    // A refused object leaves world_ null, and the collider's later disable or parent change then
    // does nothing.
    if (!Serves(c.Object())) return;
    c.world_ = this;
    c.registryIndex_ = int(colliders_.size());
    colliders_.push_back(&c);
    // The serial is given once: a collider that is disabled and enabled again keeps its place in
    // the creation order.
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    c.layer_ = c.Object().Layer();
    // The body is chosen at the next step or query, once the object's other components (maybe
    // a Rigidbody2D added after the collider) are there.
    MarkPending(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    // Declared first so that it is released last: exit callbacks run once the collider is out of
    // all the lists below, not halfway through.
    ExitHold hold(*contacts_);
    contacts_->Forget(c);
    crowdContacts_->Forget(c);
    // The slot is emptied rather than erased, so the pendingIndex_ of the colliders after it stays
    // right; AttachPending skips the gap.
    if (c.pendingIndex_ >= 0) pending_[size_t(c.pendingIndex_)] = nullptr;
    c.pendingIndex_ = -1;
    if (c.body_) Detach(c);
    // The last collider fills the gap: removing A from A, B, C leaves C, B with C's index now 0.
    // If c is itself the last, it is written onto itself and then popped, which is why its index
    // is reset only afterwards.
    Collider* last = colliders_.back();
    colliders_[size_t(c.registryIndex_)] = last;
    last->registryIndex_ = c.registryIndex_;
    colliders_.pop_back();
    c.registryIndex_ = -1;
    c.world_ = nullptr;
}

// Keeps the fixture when the collider would still choose the body it has; otherwise detaches it
// and queues it for AttachPending.
void PhysicsWorld::RecheckBody(Collider& c) {
    if (c.pendingIndex_ >= 0 || !c.body_) return;  // chosen when it is attached
    Rigidbody2D* owner = OwningRigidbody(c);
    // With a Rigidbody2D above, its body must be the current one. Without one, the current body
    // must be the implicit body of the collider's own object, not one left from elsewhere.
    const bool same = owner ? c.body_ == owner->body_ : c.body_->Implicit() && c.body_->object == &c.Object();
    if (same) {
        // The chain of parents can change while the body stays the same, so the key is taken anew.
        c.ancestry_ = AncestryKey(c.Object());
        return;
    }
    ExitHold hold(*contacts_);
    Detach(c);
    MarkPending(c);
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rb) {
    if (!Serves(rb.Object())) return;
    rb.world_ = this;
    // The body has to exist before the colliders are rechecked, because OwningRigidbody passes
    // over a Rigidbody2D without one. The stored velocities are the starting ones, as
    // RemoveRigidbody saved them.
    rb.body_ = rb.crowd ? &CreateCrowdBody(rb.Object(), rb) : &CreateBody(rb.Object(), &rb);
    // Colliders at or below this object that ride on another body move over to this one.
    ExitHold hold(*contacts_);
    // Colliders under a nearer Rigidbody2D find that one first and stay where they are; those
    // still pending are left for AttachPending.
    ForEachInSubtree(rb.Object(), [&](GameObject& o) {
        for (Collider* c : o.GetAll<Collider>())
            if (c->world_ == this) RecheckBody(*c);
    });
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    ExitHold hold(*contacts_);
    PhysicsBody& body = *rb.body_;
    // Copied because destroying the body takes its list with it, and the riders must still be
    // queued below.
    std::vector<Collider*> riders = body.colliders;
    if (body.InCrowd()) {
        rb.velocity_ = CrowdVelocityOf(body);
        DestroyCrowdBody(body);
    } else {
        // The velocities have to be read while the Box2D body exists. Box2D turns in radians, the
        // component in degrees; CreateBody converts back.
        const b2Vec2 v = body.body->GetLinearVelocity();
        rb.velocity_ = {v.x, v.y};
        rb.angularVelocity_ = body.body->GetAngularVelocity() * kRad2Deg;
        DestroyBody(body);
    }
    for (Collider* c : riders) MarkPending(*c);  // onto an ancestor's body or one of their own
    // Cleared before the hold is released, so exit callbacks and the next AttachPending no longer
    // find a body here.
    rb.body_ = nullptr;
    rb.world_ = nullptr;
}

// ---- attaching -------------------------------------------------------------------------------

void PhysicsWorld::MarkPending(Collider& c) {
    // A collider is in the list at most once; its index doubles as the mark.
    if (c.pendingIndex_ >= 0) return;
    c.pendingIndex_ = int(pending_.size());
    pending_.push_back(&c);
}

void PhysicsWorld::AttachPending() {
    if (pending_.empty()) return;
    ExitHold hold(*contacts_);
    // The size is read again on each pass, so a collider queued while others are attached is taken
    // in the same run.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider* c = pending_[i];
        if (!c) continue;
        c->pendingIndex_ = -1;
        Attach(*c);
    }
    // Emptied before the hold ends, so a collider queued by an exit callback starts a new list
    // with a matching index.
    pending_.clear();
}

// Walks from the collider's own object upwards, so the nearest Rigidbody2D wins. One without a
// body, or in another world, is passed over and the search goes on to its ancestors.
Rigidbody2D* PhysicsWorld::OwningRigidbody(const Collider& c) const {
    for (const GameObject* o = &c.Object(); o; o = o->transform.Parent())
        if (Rigidbody2D* rb = o->Get<Rigidbody2D>(); rb && rb->body_ && rb->world_ == this) return rb;
    return nullptr;
}

void PhysicsWorld::Attach(Collider& c) {
    Rigidbody2D* owner = OwningRigidbody(c);
    PhysicsBody& body = owner ? *owner->body_ : ImplicitBodyFor(c.Object());
    // Set before the fixture is built: BuildFixture reads body_, and the type of an implicit body
    // is worked out from the body's collider list, which must already hold this one.
    c.body_ = &body;
    c.ancestry_ = AncestryKey(c.Object());
    body.colliders.push_back(&c);
    if (body.InCrowd())
        AttachToCrowd(c, body);
    else
        BuildFixture(c);
}

void PhysicsWorld::Detach(Collider& c) {
    PhysicsBody& body = *c.body_;
    if (body.InCrowd()) {
        DetachFromCrowd(c, body);
        c.body_ = nullptr;
        std::erase(body.colliders, &c);
        return;
    }
    crowdContacts_->Forget(c);  // a Box2D shape leaving ends its pairs with the crowd too
    // Destroying the fixture makes Box2D call EndContact at once, which still reads the collider
    // and body through the fixture, so the pointers are cleared afterwards.
    if (c.fixture_) body.body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.body_ = nullptr;
    std::erase(body.colliders, &c);
    if (!body.Implicit()) {
        // The shapes that share out the mass have changed, so centre and inertia are computed
        // again.
        ApplyMass(body);
    } else if (body.colliders.empty()) {
        // An implicit body lives only while it carries a collider. This frees body, so nothing may
        // use the reference afterwards.
        DestroyBody(body);
    } else {
        UpdateImplicitType(body);
    }
}

// ---- bodies ----------------------------------------------------------------------------------

PhysicsBody& PhysicsWorld::ImplicitBodyFor(GameObject& object) {
    // All colliders of one object without a Rigidbody2D share a single body, which is how a solid
    // shape and a trigger can end up on the same one.
    if (auto it = implicitBodies_.find(&object); it != implicitBodies_.end()) return *it->second;
    PhysicsBody& body = CreateBody(object, nullptr);
    implicitBodies_[&object] = &body;
    return body;
}

PhysicsBody& PhysicsWorld::CreateBody(GameObject& object, Rigidbody2D* rb) {
    // Held by pointer so that its address, kept in the Box2D user data and in the colliders,
    // survives growth of bodies_.
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& body = *owned;
    const BodyFrame frame = FrameOf(object.transform.World());
    b2BodyDef def;
    def.position = frame.position;
    def.angle = frame.Angle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    if (rb) {
        def.type = ToBox2D(rb->bodyType);
        def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
        def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
        def.linearDamping = rb->linearDamping;
        def.angularDamping = rb->angularDamping;
        def.gravityScale = rb->gravityScale;
        def.fixedRotation = rb->fixedRotation;
        def.allowSleep = false;
    } else {
        def.type = b2_staticBody;  // becomes a pinned dynamic body once it carries a trigger
        def.gravityScale = 0;
        def.fixedRotation = true;
        def.allowSleep = true;
    }
    body.body = world_->CreateBody(&def);
    body.object = &object;
    body.rigidbody = rb;
    // The body was just created from this transform, so the current values are recorded as already
    // synced.
    body.syncedVersion = object.transform.Version();
    body.syncedPosition = def.position;
    body.syncedAngle = def.angle;
    body.syncedRotation = object.transform.LocalRotation();
    body.syncedScale = object.transform.LocalScale();
    body.syncedAsRoot = !object.transform.Parent();
    body.index = int(bodies_.size());
    bodies_.push_back(std::move(owned));
    if (rb) {
        // ApplyRigidbodySettings compares against these copies; the mass copy is set in ApplyMass.
        rb->appliedType_ = rb->bodyType;
        rb->appliedLinearDamping_ = rb->linearDamping;
        rb->appliedAngularDamping_ = rb->angularDamping;
        rb->appliedGravityScale_ = rb->gravityScale;
        rb->appliedFixedRotation_ = rb->fixedRotation;
        ApplyMass(body);
    }
    return body;
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    // Riders let go of their fixtures first, since Box2D frees those together with the body.
    for (Collider* c : body.colliders) {
        crowdContacts_->Forget(*c);
        c->fixture_ = nullptr;
        c->body_ = nullptr;
    }
    world_->DestroyBody(body.body);  // ends its contacts: the caller holds the exits
    if (body.Implicit()) implicitBodies_.erase(body.object);
    // Copied out because moving the last body into this slot frees body. Removing index 0 of three
    // puts the body from index 2 at 0 and renumbers it. This comes after the Box2D call, whose
    // EndContact still reads the PhysicsBody.
    const int index = body.index;
    std::unique_ptr<PhysicsBody>& slot = bodies_[size_t(index)];
    slot = std::move(bodies_.back());
    slot->index = index;
    bodies_.pop_back();
}

void PhysicsWorld::UpdateImplicitType(PhysicsBody& body) {
    // Box2D makes no contact between two bodies that are not dynamic, so a trigger without a
    // Rigidbody2D rides on a dynamic body that the sync pins to its transform.
    const bool trigger =
        std::any_of(body.colliders.begin(), body.colliders.end(), [](const Collider* c) { return c->builtTrigger_; });
    // One trigger is enough to make the shared body dynamic, and it turns static again when the
    // last one leaves. builtTrigger_ is read so that the type follows the fixtures that exist, not
    // a flag changed since.
    const b2BodyType type = trigger ? b2_dynamicBody : b2_staticBody;
    if (body.body->GetType() != type) body.body->SetType(type);
}

void PhysicsWorld::ApplyMass(PhysicsBody& body) {
    Rigidbody2D& rb = *body.rigidbody;
    rb.appliedMass_ = rb.mass;
    // Only dynamic bodies have mass in Box2D. A later change of type comes back here through
    // ApplyRigidbodySettings.
    if (body.body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the shapes; keep its centre and spread, scaled to the set mass.
    body.body->ResetMassData();
    b2MassData data;
    body.body->GetMassData(&data);
    // Box2D replaces a mass of 0 or less by 1, so the floor keeps such a body very light instead.
    const float mass = std::max(rb.mass, 1e-4f);
    // Shapes weighing 2 at density 1 under a set mass of 6 give a ratio of 3, and the inertia
    // triples with the mass. With no mass from shapes the ratio is 0, and so is the inertia.
    const float ratio = data.mass > 0 ? mass / data.mass : 0;
    data.mass = mass;
    data.I *= ratio;
    body.body->SetMassData(&data);
}

// Passes on only the fields that differ from their applied copies. The body must have both a
// Rigidbody2D and a Box2D body.
void PhysicsWorld::ApplyRigidbodySettings(PhysicsBody& body) {
    Rigidbody2D& rb = *body.rigidbody;
    b2Body& b = *body.body;
    bool massChanged = rb.mass != rb.appliedMass_;
    if (rb.bodyType != rb.appliedType_) {
        b.SetType(ToBox2D(rb.bodyType));
        rb.appliedType_ = rb.bodyType;
        // Box2D recomputes the mass from the shapes when the type or the fixed rotation changes,
        // which would lose the set mass, so both cases end in ApplyMass.
        massChanged = true;
    }
    if (rb.fixedRotation != rb.appliedFixedRotation_) {
        b.SetFixedRotation(rb.fixedRotation);
        rb.appliedFixedRotation_ = rb.fixedRotation;
        massChanged = true;
    }
    if (rb.linearDamping != rb.appliedLinearDamping_) b.SetLinearDamping(rb.appliedLinearDamping_ = rb.linearDamping);
    if (rb.angularDamping != rb.appliedAngularDamping_)
        b.SetAngularDamping(rb.appliedAngularDamping_ = rb.angularDamping);
    if (rb.gravityScale != rb.appliedGravityScale_) b.SetGravityScale(rb.appliedGravityScale_ = rb.gravityScale);
    if (massChanged) ApplyMass(body);
}

// ---- fixtures --------------------------------------------------------------------------------

void PhysicsWorld::BuildFixture(Collider& c) {
    PhysicsBody& body = *c.body_;
    if (c.fixture_) {
        // Between these two calls EndContact sets told trigger pairs aside instead of queueing
        // exits, so a pair that touches again with the new fixture carries on.
        contacts_->BeginRebuild();
        body.body->DestroyFixture(c.fixture_);
        contacts_->EndRebuild();
        c.fixture_ = nullptr;
    }
    GameObject& o = c.Object();
    // Relative to where the body's object is now: the body itself may lag until the next sync.
    const Placement2D placement = LocalToBody(o.transform.World(), FrameOf(body.object->transform.World()));
    const ColliderShape shape = c.Shape();
    // Recorded even when no fixture comes out of it, so these always describe the last build
    // attempt.
    c.builtShape_ = shape;
    c.builtTrigger_ = c.isTrigger;
    c.builtPlacement_ = placement;
    c.checkedVersion_ = o.transform.Version();
    c.builtEpoch_ = body.shapeEpoch;
    c.layer_ = o.Layer();
    b2PolygonShape polygon;
    b2CircleShape circle;
    // The result is null for a degenerate shape. Otherwise the local shapes are enough, as
    // CreateFixture makes its own copy.
    if (const b2Shape* s = MakeShape(shape, placement, polygon, circle)) {
        b2FixtureDef def;
        def.shape = s;
        def.isSensor = c.isTrigger;
        def.density = 1;  // only shares out the mass the Rigidbody2D sets
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixture_ = body.body->CreateFixture(&def);
    }
    if (body.Implicit())
        UpdateImplicitType(body);
    else
        ApplyMass(body);
}

}  // namespace hf
