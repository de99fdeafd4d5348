#pragma once
// One body, in Box2D or in the crowd, and the object it stands for. Internal to the physics module.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace hf {

class Collider;
class GameObject;
class Rigidbody2D;

struct PhysicsBody {
    b2Body* body = nullptr;          // nullptr for a crowd body
    int crowdSlot = -1;              // its slot in the crowd, or -1 for a Box2D body
    Collider* crowdShape = nullptr;  // the circle that stands for a crowd body in the crowd
    GameObject* object = nullptr;
    // nullptr for the body of colliders that have no Rigidbody2D: it only follows the transform.
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider*> colliders;
    // The transform version the body was last matched with, and where that left the body, so
    // that only objects the game moved are synced and only bodies Box2D moved write back.
    uint32_t syncedVersion = 0;
    b2Vec2 syncedPosition{0, 0};
    float syncedAngle = 0;
    // The rest of the object's placement at that sync. A root object whose rotation and scale
    // did not change only moved, which spares the world matrix; `shapeEpoch` rises when the
    // rotation or scale did change, as the shapes on this object may then need rebuilding.
    Quat syncedRotation;
    Vec3 syncedScale{1, 1, 1};
    bool syncedAsRoot = true;
    uint32_t shapeEpoch = 0;
    int index = -1;  // in PhysicsWorld::bodies_ (Box2D bodies only)

    bool Implicit() const { return rigidbody == nullptr; }
    bool InCrowd() const { return crowdSlot >= 0; }
};

}  // namespace hf
