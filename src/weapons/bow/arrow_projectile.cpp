/*
 * Moves an arrow, applies its hits and removes it after enough enemies or when its time runs out.
 * A contact is tried as an enemy first and as a prop only if that finds none.
 */
#include "weapons/bow/arrow_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

void ArrowProjectile::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<HeroStats>();
    GetScene().Destroy(Object(), lifetime);
}

void ArrowProjectile::Tick(float dt) {
    if (!targetPoint) return;
    // The step is capped at the point's distance, so the point must lie further ahead than one
    // frame's travel: 0.24 units at speed 12 and a dt of 0.02.
    Vec2 next = MoveTowards(Position2D(), targetPoint->Position2D(), speed * dt);
    GetTransform().SetPosition({next.x, next.y, 0});
}

void ArrowProjectile::OnContactEnter(Collider& other) {
    // Stops contacts that still arrive after the arrow is spent.
    if (usedUp_) return;
    GameObject& o = other.Object();
    const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit)) {
        enemyCounter += 1;
        if (mirasArrow && Rng().Range(0, 100) <= freezeChance)
            enemy->FreezeEnemy(mirasFreezeDuration + EffectSeconds(charHealth.Get()));
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        if (enemyCounter >= passingThrough) {
            usedUp_ = true;
            // Reached only through hits; an arrow that times out leaves no explosion.
            if (barentsArrow && !explosion.empty()) {
                Vec2 at = Position2D();
                GetScene().Instantiate(explosion, {at.x, at.y, 0});
            }
            GetScene().Destroy(Object());
        }
        return;
    }
    HitProp(o, damage);  // props never use an arrow up
}

}  // namespace hf
