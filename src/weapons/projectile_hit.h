#pragma once
// What every weapon's projectile does when it touches something: an object tagged "Enemy"
// takes the hit pushed away from the hero, one tagged "Breakable" takes the plain damage.
// The caller keeps its own rules (hit each enemy once, count passes, slow or freeze after).
//
//     WeaponHit hit{.damage = damage, .damageRange = 5, .force = force};
//     HitOutcome out = HitEnemyOrProp(other.Object(), player.Get(), hit);
//     if (out.enemy && slowPercent > 0) out.enemy->SlowEnemy(slowPercent, slowTime);
#include "platform/core/math.h"

namespace hf {

class EnemyMovement;
class GameObject;

struct WeaponHit {
    float damage = 0;       // with the hero's bonus already applied (WeaponController::HeroDamage)
    int damageRange = 0;    // an enemy also takes a random whole 0 to damageRange (both ends)
    float force = 0;        // knock-back
    float critPercent = 1;  // the critical multiplier handed to the enemy
    bool deadByFellcry = false;
    float additionalCritChance = 0;
};

struct HitOutcome {
    EnemyMovement* enemy = nullptr;  // the enemy that took the hit
    bool prop = false;               // a breakable prop took the hit
    bool Any() const { return enemy || prop; }
};

// The push direction weapons hand to an enemy: (enemy x - hero x, enemy y + 1 - hero y).
Vec2 PushDirection(Vec2 enemy, Vec2 hero);

// Applies `hit` to `touched`. With no hero the push starts from `from` (the projectile).
HitOutcome HitEnemyOrProp(GameObject& touched, const GameObject* hero, Vec2 from, const WeaponHit& hit);

// The enemy's part alone, for weapons whose enemy and prop rules differ (a prop hit that
// should not count, a different random bonus); nullptr when `touched` is no live enemy.
EnemyMovement* HitEnemy(GameObject& touched, const GameObject* hero, Vec2 from, const WeaponHit& hit);
// The prop's part alone; false when `touched` is no breakable prop.
bool HitProp(GameObject& touched, float damage);

}  // namespace hf
