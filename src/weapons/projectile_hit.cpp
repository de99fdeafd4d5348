/*
 * Turns one contact into damage. Each half tests the tag first and then fetches the component, and
 * the prop half runs only when no enemy took the hit, so one contact is never counted as both.
 */
#include "weapons/projectile_hit.h"

#include "enemies/breakables.h"
#include "enemies/enemy_movement.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hf {

// The extra 1 on y tilts the push upward: an enemy 2 to the right on the hero's level gives (2,
// 1). The vector is not normalised.
Vec2 PushDirection(Vec2 enemy, Vec2 hero) { return {enemy.x - hero.x, enemy.y + 1 - hero.y}; }

EnemyMovement* HitEnemy(GameObject& touched, const GameObject* hero, Vec2 from, const WeaponHit& hit) {
    if (!touched.HasTag("Enemy")) return nullptr;
    auto* enemy = touched.Get<EnemyMovement>();
    if (!enemy) return nullptr;
    const Vec2 origin = hero ? hero->Position2D() : from;
    // With damage 12 and damageRange 4 the enemy is handed 12 to 16; a range of 0 draws nothing.
    const float bonus = hit.damageRange > 0 ? float(Rng().Range(0, hit.damageRange)) : 0;
    enemy->TakeDamage(hit.damage + bonus, PushDirection(touched.Position2D(), origin), hit.force, hit.critPercent,
                      hit.deadByFellcry, hit.additionalCritChance);
    return enemy;
}

bool HitProp(GameObject& touched, float damage) {
    if (!touched.HasTag("Breakable")) return false;
    auto* prop = touched.Get<Breakables>();
    if (!prop) return false;
    prop->TakeDamage(damage);
    return true;
}

HitOutcome HitEnemyOrProp(GameObject& touched, const GameObject* hero, Vec2 from, const WeaponHit& hit) {
    HitOutcome out;
    out.enemy = HitEnemy(touched, hero, from, hit);
    if (!out.enemy) out.prop = HitProp(touched, hit.damage);
    return out;
}

}  // namespace hf
