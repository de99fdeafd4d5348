#include "weapons/lightning_ring/lightning_ring_projectile.h"

#include <algorithm>

#include "enemies/enemy_movement.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

// The ring may be turned and mirrored to travel; its round picture need not be.
void LightningRingProjectile::OnCreate() {
    if (art) art->transform.SetRotation(Quat::Identity());
}

void LightningRingProjectile::OnStart() {
    OnCreate();
    targetRandomizeTime = 0;  // the first wobble point is drawn in the first frame
    if (!player) player = GetScene().FindWithTag("Player");
    GetScene().Destroy(Object(), destroyTime);
    refreshDamagedEnemyListTime = refreshDamagedEnemyListTimeSet;
}

void LightningRingProjectile::Tick(float dt) {
    if (mainTarget) SetPosition2D(MoveTowards(Position2D(), mainTarget->Position2D(), speed * dt));
    SetPosition2D(MoveTowards(Position2D(), randomTarget, randomTargetSpeed * dt));
    if (targetRandomizeTime > 0)
        targetRandomizeTime -= dt;
    else
        RandomizeTarget();
    if (refreshDamagedEnemyListTime > 0) {
        refreshDamagedEnemyListTime -= dt;
    } else {
        enemyCheckList.clear();
        refreshDamagedEnemyListTime = refreshDamagedEnemyListTimeSet;
    }
    if (damageTimer > 0) damageTimer -= dt;
}

void LightningRingProjectile::RandomizeTarget() {
    const Vec2 at = Position2D();
    const float r1 = Rng().Range(-0.5f, 0.5f), r2 = Rng().Range(-0.5f, 0.5f);
    randomTarget = {at.x + r1 * randomMultiplier, at.y + r2 * randomMultiplier};
    targetRandomizeTime = targetRandomizeTimeSet;
}

// Only a shock uses up the ring's turn. Were every contact to use it (the hero it starts on, a
// pick-up, a prop, an enemy already shocked), a ring over a tree or beside the first enemy it
// shocked would pass over every other enemy, since contacts come in a stable order.
void LightningRingProjectile::OnContactStay(Collider& other) {
    GameObject& o = other.Object();
    if (damageTimer <= 0 && o.HasTag("Enemy")) {
        canDamage = std::find(enemyCheckList.begin(), enemyCheckList.end(), o.InstanceId()) == enemyCheckList.end();
        if (canDamage) {
            const WeaponHit hit{damage, 4, force, critPercent, false, 0};
            if (EnemyMovement* e = HitEnemy(o, player.Get(), Position2D(), hit)) {
                if (slowPercent > 0) e->SlowEnemy(slowPercent, slowTime);
                enemyCheckList.push_back(o.InstanceId());
                damageTimer = kShockGap;
            }
        }
    }
    HitProp(o, damage);
}

}  // namespace hf
