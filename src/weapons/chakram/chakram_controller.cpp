/*
 * Runs a cooldown and, once it is out and a search finds an enemy, starts a coroutine that throws
 * the volley over several frames. Tick and the coroutine share the results of TargetFinder, which
 * spawner runs again before each throw. A new chakram gets its values here, and its own components
 * then fly it and deal its hits. Levels only change the totals that later throws read.
 */
#include "weapons/chakram/chakram_controller.h"

#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/physics/physics.h"
#include "weapons/chakram/chakram_damage_collider_script.h"
#include "weapons/chakram/chakram_projectile.h"
#include "weapons/launch.h"

namespace hf {

void ChakramController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    spawnTimer = HeroCooldown(spawnTimerSet);
    baseScale = scale;
}

void ChakramController::Tick(float dt) {
    if (DevKeyDown(Key::C)) UpgradeChakram();
    if (!activateChakram) return;
    TargetFinder();
    if (spawnTimer > 0) {
        spawnTimer -= dt;
        return;
    }
    // Without an enemy in range the cooldown waits, run out, for the first one.
    if (!enemyCheck) return;
    StartRoutine(spawner(projectileNum + HeroExtraProjectiles()));
    // The cooldown restarts as the volley begins, so the pauses between its throws count toward
    // it.
    spawnTimer = HeroCooldown(spawnTimerSet);
}

void ChakramController::TargetFinder() {
    enemiesInRange.clear();
    AddEnemiesInRange(Position2D(), enemyCheckRadius, WhatIsEnemy, enemiesInRange);
    enemyCheck = !enemiesInRange.empty();
    // An empty search leaves randomEnemy as it was, so spawner can still throw at the earlier pick
    // while its handle resolves.
    if (enemyCheck) randomEnemy = enemiesInRange[size_t(Rng().Range(0, int(enemiesInRange.size()) - 1))];
}

// Size grows by shares of baseScale, not of the current size: from 1 it goes to 1.1, 1.3 and 1.4,
// where compounding would end near 1.45.
void ChakramController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            chakramDamage += 5;
            scale += 0.1f * baseScale;
            break;
        case 3:
            chakramDuration += 1;
            projectileNum += 1;
            break;
        case 4:
            chakramDuration += 0.5f;
            scale += 0.2f * baseScale;
            break;
        case 5:
            chakramDamage += 10;
            projectileNum += 1;
            break;
        case 6:
            chakramDamage += 10;
            scale += 0.1f * baseScale;
            chakramDuration += 1;
            break;
        default:
            break;
    }
}

// The count is fixed when the volley starts, but damage, size and the evolved form are read for
// each throw, so a level gained in between changes the chakrams still to come, not their number.
Routine ChakramController::spawner(int projectileNumber) {
    for (int i = 0; i < projectileNumber; ++i) {
        TargetFinder();
        GameObject* enemy = randomEnemy.Get();
        if (!enemy || !SpawnPoint) co_return;
        const Vec2 at = enemy->Position2D();
        const float angle = AngleDegrees(at - Position2D());
        const std::string& templ = isEvolved ? EvolvedChakram : Chakram;
        const float push = isEvolved ? evolvedSpeed : speed;
        const Vec2 from = SpawnPoint->Position2D();
        const float dx = Rng().Range(-throwSpread, throwSpread), dy = Rng().Range(-throwSpread, throwSpread);
        GameObject* chakram = GetScene().Instantiate(templ, {from.x + dx, from.y + dy, 0}, Quat::Euler(0, 0, angle));
        ChakramClone = chakram;
        if (!chakram) co_return;
        if (auto* p = chakram->Get<ChakramProjectile>()) {
            p->target = enemy;
            // The projectile's OnStart reads duration and speed once, for the timed destroy and
            // the push, so both must be set before it runs.
            p->duration = chakramDuration;
            p->speed = HeroProjectileSpeed(push);
            p->Launch(Vec2{at.x, at.y + 1});  // aimed now: the target may be dead next frame
        }
        if (GameObject* child = chakram->Child("DamageCollider"))
            if (auto* hits = child->Get<ChakramDamageColliderScript>()) {
                hits->damage = HeroDamage(chakramDamage);
                hits->slowPercent = HeroSlow();
            }
        const float s = HeroAreaAdded(scale);  // the area bonus adds to the size
        chakram->transform.SetLocalScale({s, s, 0});
        if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
        co_await Seconds(throwGap);
    }
}

}  // namespace hf
