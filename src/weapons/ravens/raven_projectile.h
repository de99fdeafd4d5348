#pragma once
// One raven of the flock. Idle it hovers at its post, facing the hero, and hurts an enemy it
// touches at most every 0.5 s. On a charge it flies to the point it was given, turns back at
// the point or at the first enemy struck, and strikes every enemy it meets on the way home. A
// phoenix (the evolved raven) drags a phoenix flame from where its charge began.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class HeroStats;
class PhoenixFlame;

class RavenProjectile : public Component {
public:
    float damage = 12;  // base damage, from the controller
    float force = 2;
    float speedSet = 8;         // idle flying speed, units per second
    float chargeSpeedSet = 11;  // charge speed, from the controller
    float speed = 0;
    Handle<GameObject> player;
    Handle<GameObject> targetPosition;  // this raven's post
    float critPercent = 1;
    float slowPercent = 0;  // the hero's slowDownMultiplier; 0 never slows
    float slowTime = 2;
    float damageTimer = 0;  // seconds until an idle raven may hit again
    bool canGiveDamage = true;
    bool charging = false;  // out or on the way back
    bool turnBackToPlayer = false;
    Vec2 chargeTarget;
    bool faceRight = true;
    std::string phoenixFlame = "PhoenixFlame";
    Handle<GameObject> phoenixFlameClone;
    Handle<PhoenixFlame> phoenixFlameScript;
    Handle<GameObject> flameBasePoint;  // where on the bird the flame attaches
    bool isEvolved = false;
    Handle<HeroStats> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

    // Starts a charge at a world point unless this raven is already out.
    void ChargeToEnemy(Vec2 target);

private:
    // Turns to face the reference x.
    void Face(float referenceX);
    void MoveTowards2D(Vec2 to, float dt);
    Vec2 FlamePoint() const;
};

}  // namespace hf
