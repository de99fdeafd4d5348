// Keeping Box2D and the transforms in step around each physics step. Part of PhysicsWorld.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_geometry.h"

namespace hf {

namespace {

bool SameTurnAndScale(const Transform& t, const PhysicsBody& body) {
    const Quat q = t.LocalRotation();
    const Quat& s = body.syncedRotation;
    return q.w == s.w && q.x == s.x && q.y == s.y && q.z == s.z && t.LocalScale() == body.syncedScale;
}

}  // namespace

void PhysicsWorld::SyncBodiesFromTransforms() {
    // One pass over the bodies and their colliders, while each object is at hand.
    std::vector<Collider*> reparented;
    std::vector<Rigidbody2D*> joining;  // bodies now marked for the crowd
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& body = *bodies_[i];
        if (body.rigidbody && body.rigidbody->crowd) {
            joining.push_back(body.rigidbody);
            continue;
        }
        SyncBody(body);
        for (Collider* c : body.colliders)
            if (!RefreshCollider(*c)) reparented.push_back(c);
    }
    for (Collider* c : reparented) {
        RecheckBody(*c);  // may move it to another body, to be attached afresh
        if (c->body_) RefreshCollider(*c);
    }
    for (Rigidbody2D* rb : joining) {
        RemoveRigidbody(*rb);
        AddRigidbody(*rb);
    }
}

void PhysicsWorld::SyncBody(PhysicsBody& body) {
    if (body.rigidbody) ApplyRigidbodySettings(body);
    const Transform& t = body.object->transform;
    if (t.Version() == body.syncedVersion) return;  // nobody moved it since the last step
    b2Vec2 position;
    float angle = body.syncedAngle;
    if (!t.Parent() && body.syncedAsRoot && SameTurnAndScale(t, body)) {
        position.Set(t.LocalPosition().x, t.LocalPosition().y);  // it only moved: the common case
    } else {
        const BodyFrame frame = FrameOf(t.World());
        position = frame.position;
        angle = frame.Angle();
        body.syncedRotation = t.LocalRotation();
        body.syncedScale = t.LocalScale();
        body.syncedAsRoot = !t.Parent();
        ++body.shapeEpoch;
    }
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
        // Box2D's broadphase cannot hold such a place; the body waits for a real one.
        Log::WarnOnce("physics:not-finite", "'", body.object->name,
                      "' was moved to a position that is not a number; its body stays put");
        body.syncedVersion = t.Version();
        return;
    }
    // Keeps the velocity: a pushed enemy that also chases moves by both.
    body.body->SetTransform(position, angle);
    body.body->SetAwake(true);  // a resting pinned trigger that the game moves meets again
    body.syncedVersion = t.Version();
    body.syncedPosition = position;
    body.syncedAngle = angle;
}

bool PhysicsWorld::RefreshCollider(Collider& c) {
    GameObject& o = c.Object();
    if (o.Layer() != c.layer_) {
        c.layer_ = o.Layer();
        if (c.fixture_) c.fixture_->Refilter();
    }
    if (AncestryKey(o) != c.ancestry_) return false;  // an ancestor changed: maybe another body now
    bool rebuild = c.Shape() != c.builtShape_ || c.isTrigger != c.builtTrigger_;
    // On its body's own object, only a new rotation or scale of that object can matter.
    const bool onlyMoved = c.body_->object == &o && c.body_->shapeEpoch == c.builtEpoch_;
    if (!rebuild && !onlyMoved && o.transform.Version() != c.checkedVersion_) {
        // Scale, mirroring and a new place under the body's object need a new fixture;
        // turning with the body does not.
        const Placement2D now = LocalToBody(o.transform.World(), FrameOf(c.body_->object->transform.World()));
        rebuild = !NearlyEqual(now, c.builtPlacement_);
        c.checkedVersion_ = o.transform.Version();
        c.builtEpoch_ = c.body_->shapeEpoch;
    }
    if (rebuild) BuildFixture(c);
    return true;
}

void PhysicsWorld::WriteBackToTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& body = *bodies_[i];
        b2Body& b = *body.body;
        if (b.GetType() == b2_staticBody) continue;
        const b2Vec2 p = b.GetPosition();
        const float angle = b.GetAngle();
        if (p == body.syncedPosition && angle == body.syncedAngle) continue;
        if (body.Implicit()) {
            // Only the transform moves a collider without a Rigidbody2D: undo any push.
            b.SetTransform(body.syncedPosition, body.syncedAngle);
            b.SetLinearVelocity({0, 0});
            b.SetAngularVelocity(0);
            continue;
        }
        Transform& t = body.object->transform;
        if (angle != body.syncedAngle)
            t.SetRotation(Quat::AngleAxis((angle - body.syncedAngle) * kRad2Deg, {0, 0, 1}) * t.Rotation());
        if (!(p == body.syncedPosition)) {
            if (t.Parent())
                t.SetPosition2D({p.x, p.y});
            else
                t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});  // spares the world matrix
        }
        body.syncedVersion = t.Version();
        body.syncedPosition = p;
        body.syncedAngle = angle;
    }
}

}  // namespace hf
