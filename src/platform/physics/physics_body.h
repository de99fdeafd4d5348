#pragma once
// One Box2D body and the object it stands for. Internal to the physics module.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace hf {

class Collider;
class GameObject;
class Rigidbody2D;

struct PhysicsBody {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    // nullptr for the body of colliders that have no Rigidbody2D: it only follows the transform.
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider*> colliders;
    // The transform version the body was last matched with, and where that left the body, so
    // that only objects the game moved are synced and only bodies Box2D moved write back.
    uint32_t syncedVersion = 0;
    b2Vec2 syncedPosition{0, 0};
    float syncedAngle = 0;
    int index = -1;  // in PhysicsWorld::bodies_

    bool Implicit() const { return rigidbody == nullptr; }
};

}  // namespace hf
