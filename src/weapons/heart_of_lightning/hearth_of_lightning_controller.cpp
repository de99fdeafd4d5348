/*
 * Counts down the cooldown and, with an enemy in range, starts a volley that runs on as a routine
 * beside Tick. Tick and the routine both call TargetFinder and so share randomEnemy; the routine
 * searches and strikes without a pause in between, so each strike uses its own pick. Level steps
 * change the fields the routine reads at each strike, but the number of strikes is fixed when the
 * volley starts.
 */
#include "weapons/heart_of_lightning/hearth_of_lightning_controller.h"

#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/heart_of_lightning/heart_of_lightning_projectile.h"
#include "weapons/launch.h"

namespace hf {

HearthOfLightningController::HearthOfLightningController() : WeaponController(ids::kHeartOfLightning) {}

void HearthOfLightningController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    spawnTimer = HeroCooldown(spawnTimerSet);
    // The size steps are shares of this starting size, so they add instead of compounding.
    baseScale = scale;
}

void HearthOfLightningController::Tick(float dt) {
    if (DevKeyDown(Key::H)) UpgradeHeartOfLightning();
    if (!activateHeartOfLightning) return;
    TargetFinder();
    if (spawnTimer > 0) {
        spawnTimer -= dt;
    } else if (enemyCheck) {
        StartRoutine(spawner(projectileNum + HeroExtraProjectiles()));
        spawnTimer = HeroCooldown(spawnTimerSet);
    }
    // Without an enemy in range the volley waits for the first frame one is found.
}

void HearthOfLightningController::UpgradeHeartOfLightning() {
    RaiseLevel();
}

// From a start of 1 the size goes to 1.2, 1.4 and, at level 5, 2.4. By level 6 the damage is 10 +
// 10 + 20 + 30 = 70 and a volley has 4 strikes.
void HearthOfLightningController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            scale += 0.2f * baseScale;
            projectileNum += 1;
            break;
        case 3:
            Damage += 10;
            scale += 0.2f * baseScale;
            break;
        case 4:
            projectileNum += 1;
            Damage += 20;
            break;
        case 5:
            scale += baseScale;
            break;
        case 6:
            projectileNum += 1;
            Damage += 30;
            break;
        default:
            break;
    }
}

void HearthOfLightningController::TargetFinder() {
    enemiesInRange.clear();
    AddEnemiesInRange(Object().Position2D(), enemyCheckRadius, WhatIsEnemy, enemiesInRange);
    if (enemiesInRange.empty()) {
        enemyCheck = false;  // the last pick stays
        return;
    }
    // Each draw is independent, so one enemy can be struck several times in a volley.
    randomEnemy = enemiesInRange[size_t(Rng().Range(0, int(enemiesInRange.size()) - 1))];
    enemyCheck = true;
}

Routine HearthOfLightningController::spawner(int projectileNumber) {
    for (int i = 0; i < projectileNumber; ++i) {
        // Enemies move and die between strikes, hence a new search each time. If it finds nobody,
        // the last pick is struck wherever it now stands, even out of range.
        TargetFinder();
        // One line per run: a line for every strike would flood the log file.
        if (!strikeLogged) Log::Info("sa"), strikeLogged = true;
        // Nobody in range and the last pick gone: the volley ends here.
        if (!randomEnemy) co_return;
        GameObject* strike = GetScene().Instantiate(Lightning, {randomEnemy->Position2D(), 0});
        LightningClone = strike;
        if (strike) {
            if (auto* p = strike->Get<HeartOfLightningProjectile>()) {
                // Set here, the hero need not be looked up by tag when the strike starts.
                p->player = &Object();
                p->damage = HeroDamage(Damage);
                p->slowPercent = HeroSlow();
            }
            const float size = HeroAreaAdded(scale);
            strike->transform.SetLocalScale({size, size, 0});
        }
        co_await Seconds(kStrikeGap);
    }
}

}  // namespace hf
