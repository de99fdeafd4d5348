/*
 * Throws timed volleys of knives at the hero's nearest enemy. Tick refreshes that enemy every
 * frame and starts spawner when the cooldown ends; spawner then reads the shared handle again
 * before each throw, so one volley can spread over several targets. Upgrades change the fields
 * from which the next knives are built.
 */
#include "weapons/throwing_knives/throwing_knife_controller.h"

#include "hero/char_movement.h"
#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/throwing_knives/knife_projectile.h"

namespace hf {

void ThrowingKnifeController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    spawnTimer = HeroCooldown(spawnTimerSet);
}

void ThrowingKnifeController::Tick(float dt) {
    if (DevKeyDown(Key::T)) UpgradeThrowingKnife();
    if (!activateKnives) return;
    // Done before the cooldown check, because a volley still being thrown needs a current target
    // during the cooldown too.
    if (const CharMovement* movement = Object().Get<CharMovement>()) nearestEnemy = movement->nearestEnemy;
    if (spawnTimer > 0) {
        spawnTimer -= dt;
        return;
    }
    // A new volley starts on time even while the last one is still being thrown.
    StartRoutine(spawner(projectileNum + HeroExtraProjectiles()));
    spawnTimer = HeroCooldown(spawnTimerSet);
}

// From the starting values, these steps lead to 4 knives a volley, 23 damage and 2 passes at level
// 6; Evolve adds the third pass.
void ThrowingKnifeController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            projectileNum += 1;
            break;
        case 3:
            knifeDamage += 5;
            passNum += 1;
            break;
        case 4:
            projectileNum += 1;
            break;
        case 5:
            knifeDamage += 10;
            break;
        case 6:
            projectileNum += 1;
            break;
        default:
            break;
    }
}

Routine ThrowingKnifeController::spawner(int projectileNumber) {
    // Chosen once per volley, so one begun before the evolution finishes with plain knives.
    const std::string templ = isEvolved ? DeathKnife : ThrowingKnife;
    for (int i = 0; i < projectileNumber; ++i) {
        GameObject* enemy = nearestEnemy.Get();
        // The remaining knives are dropped, not saved for when an enemy appears.
        if (!enemy || !SpawnPoint) co_return;
        const Vec2 hero = Position2D(), at = enemy->Position2D();
        // For an enemy straight to the right the aim angle is 0, so the root turns to -45 and the
        // blade, 45 degrees above it, points along 0.
        const float angle = AngleDegrees(at - hero) - KnifeProjectile::kArtAngle;
        const Vec2 from = SpawnPoint->Position2D();
        const float dx = Rng().Range(-throwSpread, throwSpread), dy = Rng().Range(-throwSpread, throwSpread);
        GameObject* knife = GetScene().Instantiate(templ, {from.x + dx, from.y + dy, 0}, Quat::Euler(0, 0, angle));
        ThrowingKnifeClone = knife;
        if (!knife) co_return;
        if (GameObject* collider = knife->Child("DamageCollider"))
            if (auto* p = collider->Get<KnifeProjectile>()) {
                p->target = enemy;
                p->damage = HeroDamage(knifeDamage);
                // Damage, passes and speed are read per knife, so an upgrade also reaches the
                // later knives of a running volley.
                p->passingThrough = passNum;
                p->speed = HeroProjectileSpeed(speed);
                p->slowPercent = HeroSlow();
                p->Launch(Vec2{at.x, at.y + 1});  // aimed now: the target may be dead next frame
            }
        const float s = HeroAreaScaled(1);
        knife->transform.SetLocalScale({s, s, 0});
        if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
        co_await Seconds(throwGap);
    }
}

}  // namespace hf
