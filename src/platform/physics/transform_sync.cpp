// Keeping Box2D and the transforms in step around each physics step. Part of PhysicsWorld.
#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_geometry.h"

namespace hf {

void PhysicsWorld::SyncBodiesFromTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& body = *bodies_[i];
        if (body.rigidbody) ApplyRigidbodySettings(body);
        const Transform& t = body.object->transform;
        if (t.Version() == body.syncedVersion) continue;  // nobody moved it since the last step
        const BodyFrame frame = FrameOf(t.World());
        const float angle = frame.Angle();
        // Keeps the velocity: a pushed enemy that also chases moves by both.
        body.body->SetTransform(frame.position, angle);
        body.syncedVersion = t.Version();
        body.syncedPosition = frame.position;
        body.syncedAngle = angle;
    }
}

void PhysicsWorld::RefreshColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.body_) continue;  // waiting to be attached
        GameObject& o = c.Object();
        if (o.Layer() != c.layer_) {
            c.layer_ = o.Layer();
            if (c.fixture_) c.fixture_->Refilter();
        }
        if (AncestryKey(o) != c.ancestry_) {
            RecheckBody(c);
            if (!c.body_) continue;
        }
        bool rebuild = c.Shape() != c.builtShape_ || c.isTrigger != c.builtTrigger_;
        if (!rebuild && o.transform.Version() != c.checkedVersion_) {
            // Moving and turning leave the shape alone; scale, mirroring and a changed place
            // under the body's object need a new fixture.
            const Placement2D now = LocalToBody(o.transform.World(), FrameOf(c.body_->object->transform.World()));
            rebuild = !NearlyEqual(now, c.builtPlacement_);
            c.checkedVersion_ = o.transform.Version();
        }
        if (rebuild) BuildFixture(c);
    }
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
        if (!(p == body.syncedPosition)) t.SetPosition2D({p.x, p.y});
        body.syncedVersion = t.Version();
        body.syncedPosition = p;
        body.syncedAngle = angle;
    }
}

}  // namespace hf
