/*
 * Keeps a breath at the hero's spawn point for a fixed lifetime, fading it near the end. Tick and
 * the contact callback share one damage timer for the whole breath: Tick counts it down and sets
 * canDamage, and a hit on an enemy starts it again. Enemies are hurt and set burning in pulses,
 * while props skip the timer.
 */
#include "weapons/fire_staff/dragon_staff_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/fire_staff/fire_staff_projectile.h"
#include "weapons/projectile_hit.h"

namespace hf {

void DragonStaffProjectile::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<HeroStats>();
    if (!spawnPoint && player) spawnPoint = player->Child("SpawnPoint");
    if (!sr) sr = Object().Get<SpriteRenderer>();
    // Nothing else ends a breath: it goes after its lifetime.
    GetScene().Destroy(Object(), lifetime);
}

void DragonStaffProjectile::Tick(float dt) {
    if (spawnPoint) {
        Vec2 at = spawnPoint->Position2D();
        GetTransform().SetPosition({at.x, at.y, 0});
    }
    // canDamage changes only here, not in the contact callback. The tick that uses up the timer
    // still leaves it false, so damage resumes one tick later.
    if (damageTimer > 0) {
        canDamage = false;
        damageTimer -= dt;
    } else {
        canDamage = true;
    }
    age_ += dt;
    // Before the fade the ratio is above 1 and is clamped to full opacity. With lifetime 3 and
    // fadeSeconds 0.5, an age of 2.75 gives 0.5. The check on fadeSeconds avoids a division by
    // zero.
    if (sr && fadeSeconds > 0) sr->color.a = Clamp01((lifetime - age_) / fadeSeconds);
}

void DragonStaffProjectile::OnContactStay(Collider& other) {
    GameObject& o = other.Object();
    if (o.HasTag("Enemy")) {
        if (!canDamage) return;
        // Every enemy inside in this physics step is hurt; the pause starts from the next tick.
        const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
        EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit);
        if (!enemy) return;
        const HeroStats* stats = charHealth.Get();
        enemy->StartBurn(BurnSeconds(BurnDuration, stats), BurnStrength(item_lv, stats));
        // Reached only after a hit on an enemy, so a breath that has hit none stays ready.
        damageTimer = damagePause;
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        return;
    }
    HitProp(o, damage);
}

}  // namespace hf
