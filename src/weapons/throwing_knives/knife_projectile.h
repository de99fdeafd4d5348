#pragma once
// A thrown knife: it flies in a straight line toward the point its target stood on when it was
// thrown, hurts every enemy it touches until its passes are used up, and is gone after its
// lifetime at most. It sits on the knife's "DamageCollider" child and moves the knife's root.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class KnifeProjectile : public Component {
public:
    // The knife's blade (this object, its picture and its hit box) lies this many degrees above
    // its root's +x; the thrower turns the root by the aim angle minus this.
    static constexpr float kArtAngle = 45;

    Handle<GameObject> player;
    Handle<GameObject> target;
    float speed = 10;          // world units per second
    Handle<GameObject> knife;  // the root: moved and destroyed
    float damage = 0;
    Vec2 targetLock;         // where the target stood, one unit up
    Vec3 direction;          // flight vector: targetLock minus the knife's position when thrown
    float force = 3;         // knock-back
    int passingThrough = 1;  // enemies it may hit (0 and 1 both mean one)
    int enemyCounter = 0;
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 2;   // seconds
    float lifetime = 4;   // seconds from the first frame
    int damageRange = 4;  // an enemy also takes a random whole 0 to this

    // Called by the thrower as it makes the knife, with the point it aims at (the target's
    // position one unit up). Without a point, or aimed at where it stands, the knife flies
    // along its blade.
    void Launch(std::optional<Vec2> aim);

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    bool launched_ = false;
};

}  // namespace hf
