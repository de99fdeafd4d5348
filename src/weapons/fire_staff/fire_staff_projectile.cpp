#include "weapons/fire_staff/fire_staff_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "weapons/launch.h"
#include "weapons/projectile_hit.h"

namespace hf {

float BurnSeconds(float burnDuration, const HeroStats* stats) {
    return burnDuration + (stats ? stats->burnMultiplier : 0) + EffectSeconds(stats);
}

float BurnStrength(float item_lv, const HeroStats* stats) {
    return item_lv + item_lv * (stats ? stats->damageMultiplier : 0);
}

void FireStaffProjectile::OnStart() {
    GetScene().Destroy(Object(), duration);
    // The staff hands the heading over when it makes the fireball; one made without it flies
    // along its rotation rather than hanging in the air.
    if (direction.LengthSquared() < 1e-8f) direction = LaunchDirection(Object(), std::nullopt);
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<HeroStats>();
    if (!anim) anim = Object().Get<Animator>();
}

void FireStaffProjectile::Tick(float dt) {
    Vec2 p = Position2D();
    Vec2 next = MoveTowards(p, p + direction, speed * dt);
    GetTransform().SetPosition({next.x, next.y, 0});
    if (destroy) effectDuration -= dt;
    if (effectDuration < 0 && removalsScheduled_ == 0) {
        // Once: the fizzle must not schedule the removal anew in every later frame.
        ++removalsScheduled_;
        speed = 0;
        if (anim) anim->SetBool("Destroy", true);
        GetScene().Destroy(Object(), fizzleSeconds);
    }
}

void FireStaffProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit)) {
        const HeroStats* stats = charHealth.Get();
        enemy->StartBurn(BurnSeconds(BurnDuration, stats), BurnStrength(item_lv, stats));
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        destroy = true;
        return;
    }
    HitProp(o, damage);
}

}  // namespace hf
