#pragma once
// One lightning ring. It travels toward `mainTarget`, a point of its own template ahead along
// its turned x axis (so it keeps going the way it was released), and drifts toward a wobble
// point redrawn every `targetRandomizeTimeSet` seconds. It shocks at most one enemy every
// 0.25 s, each enemy once until its memory is cleared; props inside it take damage at every
// physics step. It is removed after `destroyTime` seconds.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class LightningRingProjectile : public Component {
public:
    static constexpr float kShockGap = 0.25f;  // seconds between two processed contacts

    float speed = 3;              // toward mainTarget, units per second
    float randomTargetSpeed = 2;  // toward the wobble point
    float critPercent = 1;
    float damage = 0;  // per shock, set at release
    float force = 5;
    float destroyTime = 4;  // lifetime, set at release
    float refreshDamagedEnemyListTimeSet = 1;
    float refreshDamagedEnemyListTime = 0;
    float targetRandomizeTimeSet = 0.5f;
    float targetRandomizeTime = 0;
    float randomMultiplier = 4;  // side of the square the wobble point is drawn in
    Vec2 direction;              // the stick's pull at release (kept for reference)
    Handle<GameObject> mainTarget;
    Handle<GameObject> art;  // the drawn ring, kept upright
    Vec2 randomTarget;
    Handle<GameObject> player;
    std::vector<uint64_t> enemyCheckList;  // instance ids shocked since the last clearing
    bool canDamage = true;
    float slowPercent = 0;
    float slowTime = 3;
    float damageTimer = kShockGap;

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;
    void OnContactStay(Collider& other) override;

    void RandomizeTarget();
};

}  // namespace hf
