#pragma once
// A thrown scythe, a spinning boomerang: it flies out from where it was thrown to its range,
// hovers there a moment, then flies back to the hero wherever the hero went, and is gone once
// it reaches the hero. It hurts every enemy and prop it touches, each time they come into it.
// It also goes after maxLifetime, well above a trip out and back, so that a scythe whose hero
// is gone does not hang on the map.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class ScytheProjectile : public Component {
public:
    Handle<GameObject> player;
    Handle<GameObject> target;
    float speed = 5;            // return speed, world units per second
    Handle<GameObject> scythe;  // the root (the one moved)
    float damage = 0;
    Vec2 targetLock;  // where the target stood, one unit up
    Vec3 direction;   // outward flight vector
    float force = 3;  // knock-back
    Vec2 startPoint;
    bool boomerang = false;      // on its way back
    float ScytheRange = 5;       // world units from startPoint where the outward flight stops
    float rotationSpeed = -720;  // degrees per second
    float delayTime = 0.4f;      // seconds of hovering at the far point
    float startSpeed = 0;        // outward speed; 0 while hovering
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 2;            // seconds
    float maxLifetime = 15;        // seconds from the first frame
    int damageRange = 4;           // an enemy also takes a random whole 0 to this
    float reachedDistance = 0.1f;  // this close to the hero it is caught

    // Called by the thrower as it makes the scythe, with the point it aims at (the target's
    // position one unit up). Without a point, or aimed at where it stands, it flies along the
    // rotation it was thrown with.
    void Launch(std::optional<Vec2> aim);

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    bool launched_ = false;
};

}  // namespace hf
