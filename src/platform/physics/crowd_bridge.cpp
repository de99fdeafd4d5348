// The crowd's bodies and Box2D's side by side. Part of PhysicsWorld.
//
// A crowd body is a PhysicsBody without a b2Body: its slot in the crowd holds its place, velocity
// and circle. Around each physics step the bodies are read from their transforms and
// Rigidbody2Ds, stepped together, written back, and their contacts with Box2D's fixtures found
// (see crowd.h and crowd_contacts.h).
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/crowd.h"
#include "platform/physics/crowd_contacts.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/worker_pool.h"

namespace hf {

namespace {

// A body neither dynamic nor kinematic gets no motion bit: Slide then zeroes its velocity and
// Separate never pushes it.
uint8_t FlagsFor(const Rigidbody2D& rb, bool trigger) {
    uint8_t f = 0;
    if (rb.bodyType == BodyType::Dynamic) f |= Crowd::kPushed | Crowd::kMoves;
    if (rb.bodyType == BodyType::Kinematic) f |= Crowd::kMoves;
    if (trigger) f |= Crowd::kTrigger;
    return f;
}

// Where the body stands: a root's local position spares the world matrix.
Vec2 PlaceOf(const Transform& t) {
    return t.Parent() ? t.Position2D() : t.LocalPosition().XY();
}

// Exact comparison is enough: a needless "no" only costs placing the circle again.
bool SameTurnAndScale(const Transform& t, const PhysicsBody& body) {
    const Quat q = t.LocalRotation();
    const Quat& s = body.syncedRotation;
    return q.w == s.w && q.x == s.x && q.y == s.y && q.z == s.z && t.LocalScale() == body.syncedScale;
}

}  // namespace

// ---- bodies ----------------------------------------------------------------------------------

PhysicsBody& PhysicsWorld::CreateCrowdBody(GameObject& object, Rigidbody2D& rb) {
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& body = *owned;
    const Transform& t = object.transform;
    body.object = &object;
    body.rigidbody = &rb;
    // The crowd keeps a bare pointer to the body. It stays good while crowdBodies_ grows because
    // the vector holds unique_ptrs, not the bodies themselves.
    body.crowdSlot = crowd_->Add(&body, PlaceOf(t));
    body.syncedVersion = t.Version();
    body.syncedRotation = t.LocalRotation();
    body.syncedScale = t.LocalScale();
    body.syncedAsRoot = !t.Parent();
    const size_t slot = size_t(body.crowdSlot);
    crowd_->velocity[slot] = rb.velocity_;
    crowd_->layer[slot] = uint8_t(object.Layer());
    crowd_->flags[slot] = FlagsFor(rb, false);
    // Appended just as Add appends the slot, so crowdBodies_ and the crowd's arrays share one
    // index. DestroyCrowdBody relies on that.
    crowdBodies_.push_back(std::move(owned));
    return body;
}

void PhysicsWorld::DestroyCrowdBody(PhysicsBody& body) {
    for (Collider* c : body.colliders) {
        crowdContacts_->Forget(*c);
        c->inCrowd_ = false;
        c->body_ = nullptr;
    }
    const int slot = body.crowdSlot;
    // The body that filled the gap must learn its new slot, or its velocity and forces would go to
    // another body.
    if (auto* moved = static_cast<PhysicsBody*>(crowd_->Remove(slot))) moved->crowdSlot = slot;
    std::unique_ptr<PhysicsBody>& mine = crowdBodies_[size_t(slot)];
    // The same move as in the crowd keeps the indices equal. It destroys the body, or pop_back
    // does when it was the last, so `body` must not be used from here on.
    mine = std::move(crowdBodies_.back());
    crowdBodies_.pop_back();
}

void PhysicsWorld::AttachToCrowd(Collider& c, PhysicsBody& body) {
    // Recorded even for a collider that gets no circle below: DetachFromCrowd looks at the built
    // shape to find a successor.
    c.builtShape_ = c.Shape();
    c.builtTrigger_ = c.isTrigger;
    c.layer_ = c.Object().Layer();
    c.checkedVersion_ = 0;  // the circle is placed at the next sync
    if (body.crowdShape) {
        Log::WarnOnce("physics:crowd-shapes", "'", body.object->name,
                      "' is a crowd body with more than one collider; only its first circle collides");
        return;
    }
    if (c.builtShape_.kind != ColliderShape::Kind::Circle) {
        Log::WarnOnce("physics:crowd-box", "'", body.object->name,
                      "' is a crowd body with a box collider; crowd bodies collide as circles only");
        return;
    }
    body.crowdShape = &c;
    c.inCrowd_ = true;
    // At once, so that a search in the same frame finds it, as it finds a new Box2D fixture.
    PlaceCrowdShape(c, c.builtShape_, size_t(body.crowdSlot));
}

void PhysicsWorld::DetachFromCrowd(Collider& c, PhysicsBody& body) {
    crowdContacts_->Forget(c);
    c.inCrowd_ = false;
    // A collider that was not the body's circle leaves the slot's shape as it is.
    if (body.crowdShape != &c) return;
    body.crowdShape = nullptr;
    crowd_->ClearShape(size_t(body.crowdSlot));
    // Another circle on the body takes over.
    for (Collider* other : body.colliders)
        if (other != &c && other->builtShape_.kind == ColliderShape::Kind::Circle) {
            body.crowdShape = other;
            other->inCrowd_ = true;
            // The slot has radius 0 until the next sync, where version 0 forces the new circle to
            // be placed.
            other->checkedVersion_ = 0;
            break;
        }
}

Vec2& PhysicsWorld::CrowdVelocityOf(PhysicsBody& body) {
    // The reference points into the crowd's array. Adding a body may move the array and removing
    // one may put another body in the slot, so it must not be kept.
    return crowd_->velocity[size_t(body.crowdSlot)];
}

void PhysicsWorld::AddCrowdForce(PhysicsBody& body, Vec2 force) {
    // Forces add up until the next step, where Slide uses them and sets them back to zero.
    crowd_->force[size_t(body.crowdSlot)] += force;
}

void PhysicsWorld::PlaceCrowdShape(Collider& c, const ColliderShape& shape, size_t slot) {
    // The circle's centre and size as its object's world matrix makes them.
    Crowd& crowd = *crowd_;
    GameObject& o = c.Object();
    const Affine& w = o.transform.World();
    const Vec3 centre = w.Apply({shape.center.x, shape.center.y, 0});
    // The lengths of the transformed x and y axes are the scales, whatever the turn about z. The
    // larger one counts, so the shape stays a circle: radius 0.5 scaled by 2 and 1 becomes 1.
    const float sx = std::sqrt(w.m[0] * w.m[0] + w.m[1] * w.m[1]);
    const float sy = std::sqrt(w.m[3] * w.m[3] + w.m[4] * w.m[4]);
    const float r = std::fabs(shape.radius) * std::max(sx, sy);
    // Measured from the target because during a sync the transform already stands there, while
    // position waits for the step. A body moved from x 0 to 3 with its centre at 3.5 gets offset
    // 0.5, not 3.5.
    const Vec2 offset = centre.XY() - crowd.target[slot];
    // A radius that is not finite becomes 0, which leaves the body without a shape.
    const float radius = std::isfinite(r) ? r : 0;
    const auto layer = uint8_t(o.Layer());
    // An enemy that turns to face the hero keeps its circle: the grids (centres and radii only)
    // stay as they are.
    crowd.SetShape(slot, offset, radius);
    crowd.layer[slot] = layer;
    c.builtShape_ = shape;
    c.builtTrigger_ = c.isTrigger;
    // At least 1, since 0 means the circle has yet to be placed.
    c.checkedVersion_ = std::max<uint32_t>(o.transform.Version(), 1);
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::SyncCrowdFromTransforms() {
    Crowd& crowd = *crowd_;
    // Bodies no longer marked for the crowd go back to Box2D (their colliders attach there at
    // the next step).
    for (size_t i = crowd.Size(); i-- > 0;) {
        // The loop runs from the top slot down, so a body that a removal moves into this slot has
        // already been checked.
        Rigidbody2D& rb = *static_cast<PhysicsBody*>(crowd.owner[i])->rigidbody;
        if (rb.crowd) continue;
        // Exits wait until the rigidbody has been both removed and added again, so no callback
        // runs between the two.
        ExitHold hold(*contacts_);
        RemoveRigidbody(rb);
        AddRigidbody(rb);
    }
    // Collected anew from the bodies that have a circle. StepCrowd and UpdateCrowdContacts sift
    // fixtures by it, so the sync has to come before them.
    crowdLayers_ = 0;
    for (size_t i = 0; i < crowd.Size(); ++i) {
        PhysicsBody& body = *static_cast<PhysicsBody*>(crowd.owner[i]);
        const Rigidbody2D& rb = *body.rigidbody;
        const Transform& t = body.object->transform;
        // The floor keeps a mass of zero from dividing by zero; the inverse is at most 10000.
        crowd.inverseMass[i] = 1 / std::max(rb.mass, 1e-4f);
        crowd.damping[i] = rb.linearDamping;
        crowd.gravityScale[i] = rb.gravityScale;
        bool reshape = false;
        if (t.Version() != body.syncedVersion) {
            const Vec2 p = PlaceOf(t);
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                crowd.target[i] = p;  // the step moves it there, sliding along its neighbours
            } else {
                Log::WarnOnce("physics:not-finite", "'", body.object->name,
                              "' was moved to a position that is not a number; its body stays put");
            }
            // A root that only changed place keeps its offset and radius, which spares the world
            // matrix. For a child the circle is placed again whenever its version changes, as its
            // parent may have turned or scaled it.
            if (!(t.Parent() == nullptr && body.syncedAsRoot && SameTurnAndScale(t, body))) {
                body.syncedRotation = t.LocalRotation();
                body.syncedScale = t.LocalScale();
                body.syncedAsRoot = !t.Parent();
                reshape = true;
            }
            body.syncedVersion = t.Version();
        }
        Collider* c = body.crowdShape;
        if (!c) {
            crowd.flags[i] = FlagsFor(rb, false);
            continue;
        }
        GameObject& o = c->Object();
        const ColliderShape shape = c->Shape();
        if (shape != c->builtShape_ || c->isTrigger != c->builtTrigger_) reshape = true;
        // A circle on another object than the body's can move by itself, so that object's own
        // version is checked too.
        if (&o != body.object && o.transform.Version() != c->checkedVersion_) reshape = true;
        if (c->checkedVersion_ == 0) reshape = true;
        if (reshape) PlaceCrowdShape(*c, shape, i);
        const int layer = o.Layer();
        c->layer_ = layer;
        crowd.layer[i] = uint8_t(layer);
        crowd.flags[i] = FlagsFor(rb, c->isTrigger);
        crowdLayers_ |= LayerBit(layer);
    }
}

void PhysicsWorld::StepCrowd(float fixedDt) {
    Crowd& crowd = *crowd_;
    if (crowd.Size() == 0) return;
    // Box2D's solid shapes that meet the crowd stand in its way (the hero).
    obstacles_.clear();
    for (Collider* c : colliders_) {
        // Sensors are left out here because they push nothing; UpdateCrowdContacts does include
        // them.
        if (!c->fixture_ || c->fixture_->IsSensor()) continue;
        // A quick one-way sift against all crowd layers together. Crowd::Meets later decides for
        // each body, in both directions.
        if (!(layers_[size_t(c->layer_)] & crowdLayers_)) continue;
        CrowdObstacle o;
        o.shape = c->fixture_->GetShape();
        o.transform = c->fixture_->GetBody()->GetTransform();
        o.shape->ComputeAABB(&o.box, o.transform, 0);
        o.layer = c->layer_;
        obstacles_.push_back(o);
    }
    // Made at the first step that has bodies and then kept, so the worker count is read only once.
    if (!pool_)
        pool_ = std::make_unique<WorkerPool>(settings_.crowdWorkers < 0 ? WorkerPool::DefaultWorkers()
                                                                        : settings_.crowdWorkers);
    Crowd::StepSettings s;
    s.dt = fixedDt;
    s.gravity = settings_.gravity;
    s.layers = &layers_;
    // At least one pass, or overlaps would stay and no touching pairs would be counted.
    s.iterations = std::max(1, settings_.crowdIterations);
    crowd.Step(s, obstacles_, *pool_);
}

void PhysicsWorld::WriteBackCrowd() {
    Crowd& crowd = *crowd_;
    for (size_t i = 0; i < crowd.Size(); ++i) {
        PhysicsBody& body = *static_cast<PhysicsBody*>(crowd.owner[i]);
        Transform& t = body.object->transform;
        const Vec2 p = crowd.position[i];
        // A body at rest is not written, so its transform is left untouched.
        if (p == PlaceOf(t)) continue;
        if (t.Parent())
            t.SetPosition2D(p);
        else
            t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
        // Takes note of the write made here; otherwise the next sync would read it as a move by
        // the game.
        body.syncedVersion = t.Version();
    }
}

void PhysicsWorld::UpdateCrowdContacts() {
    // An empty crowd is still updated while touches are on record, so that they can end.
    if (crowd_->Size() == 0 && crowdContacts_->TouchingCount() == 0) return;
    std::vector<CrowdContacts::Probe> probes;
    for (Collider* c : colliders_) {
        if (!c->fixture_ || !(layers_[size_t(c->layer_)] & crowdLayers_)) continue;
        probes.push_back({c, c->fixture_->GetBody()->GetType() == b2_dynamicBody});
    }
    crowdContacts_->Update(probes, *crowd_, layers_);
}

// ---- queries ---------------------------------------------------------------------------------

void PhysicsWorld::OverlapCrowd(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    Crowd& crowd = *crowd_;
    if (crowd.Size() == 0) return;
    // This may rebuild the grid, so a search finds bodies added or reshaped since the last step.
    const CrowdGrid& grid = crowd.Grid();
    grid.ForEachNear(center - Vec2{radius, radius}, center + Vec2{radius, radius}, [&](uint32_t j) {
        const float reach = radius + crowd.radius[j];
        // Touching edges count: a search of radius 2 finds a circle of radius 0.5 up to 2.5 away.
        // Triggers are found as well, and results are added to whatever `found` already holds.
        if ((crowd.Centre(j) - center).LengthSquared() > reach * reach) return true;
        Collider* c = static_cast<PhysicsBody*>(crowd.owner[j])->crowdShape;
        if (c && InMask(layers, c->Object().Layer()) && !c->Object().IsDestroying()) found.push_back(c);
        return true;
    });
}

}  // namespace hf
