#pragma once
// A thrown chakram: a physics body that gets one push toward the point its target stood on
// when it was thrown and then flies on by itself (its mass and drag decide how far), spinning,
// until its lifetime is over. Its hits are the "DamageCollider" child's.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class ChakramProjectile : public Component {
public:
    Handle<GameObject> player;
    Handle<GameObject> target;
    float speed = 5;             // the push: a force for one physics step, so the body's mass sets the speed
    Handle<GameObject> chakram;  // the root, destroyed at the end of its life
    Vec2 targetLock;             // where the target stood, one unit up
    Vec3 direction;              // toward targetLock from where it was thrown
    float rotationSpeed = 1440;  // degrees per second
    float duration = 2.5f;       // seconds from the first frame

    // Called by the thrower as it makes the chakram, with the point it aims at (the target's
    // position one unit up). Without a point, or aimed at where it stands, it flies along the
    // rotation it was made with.
    void Launch(std::optional<Vec2> aim);

    void OnStart() override;
    void Tick(float dt) override;

private:
    bool launched_ = false;
};

}  // namespace hf
