/*
 * Runs the flock's charge cycle. Tick counts the cooldown down, ChargeRavens gathers enemies
 * around the spawn point and gives every live raven a target, and an empty search passes to a
 * routine that searches again a second later. The flag lastRavensCharged keeps the two paths
 * apart: it stays false from the start of a search until one succeeds, so Tick cannot begin a
 * second search beside the routine. Level-ups change the controller's own numbers, and the
 * UpgradeRavens methods copy them onto the birds.
 */
#include "weapons/ravens/raven_controller.h"

#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/render/animator.h"
#include "weapons/ravens/raven_projectile.h"
#include "weapons/launch.h"

namespace hf {

void RavenController::OnStart() {
    if (!spawnPoint) spawnPoint = Object().Child("SpawnPoint");
    // The first charge waits a full cooldown as well.
    chargeTimer = HeroCooldown(chargeTimerSet);
    baseSpeed = speed;
}

void RavenController::Tick(float dt) {
    if (DevKeyDown(Key::R)) UpgradeRavens();
    if (!activateRavens || currentLevel < 1) return;
    if (chargeTimer > 0) {
        chargeTimer -= dt;
        return;
    }
    if (!lastRavensCharged) return;  // a search is waiting for its retry
    lastRavensCharged = false;
    enemiesInRange.clear();
    ChargeRavens();
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
}

void RavenController::ChargeRavens() {
    const Vec2 centre = spawnPoint ? spawnPoint->Position2D() : Position2D();
    AddEnemiesInRange(centre, enemyCheckRadius, WhatIsEnemy, enemiesInRange);
    // Handles that have gone empty must be dropped before the emptiness test, because the loop
    // below follows randomEnemy without checking it.
    std::erase_if(enemiesInRange, [](const Handle<GameObject>& e) { return !e; });
    if (enemiesInRange.empty()) {
        StartRoutine(WaitSomeSecsToCheckChargeAgain());
        return;
    }
    // Range includes both ends, hence the minus 1: three enemies give an index of 0 to 2. A raven
    // that is still out ignores its new target, since ChargeToEnemy returns while charging.
    for (RavenProjectile* r : Flock()) {
        // Each raven draws on its own, so several may go for the same enemy.
        randomEnemy = enemiesInRange[size_t(Rng().Range(0, int(enemiesInRange.size()) - 1))];
        r->ChargeToEnemy(randomEnemy->Position2D());
    }
    lastRavensCharged = true;
    chargeTimer = HeroCooldown(chargeTimerSet);
}

Routine RavenController::WaitSomeSecsToCheckChargeAgain() {
    // No clearing is needed before the retry: this routine is started only when the search left
    // the list empty.
    co_await Seconds(1);
    ChargeRavens();
}

void RavenController::UpgradeRavens() {
    if (isEvolved) return;
    // The level comes first so that the four calls after it hand out the new numbers, also to a
    // raven the level has added.
    RaiseLevel();
    UpgradeRavensSpeed();
    UpgradeRavensDamage();
    UpgradeRavensSlow();
    UpgradeRavensScale();
}

void RavenController::Activate() {
    activateRavens = activated = true;
    for (int i = 0; i < 1 + HeroExtraProjectiles(); ++i) SpawnRaven();
}

// Speed gains are shares of baseSpeed, so they do not compound: 11 becomes 13.2 at level 2 and
// 17.6 at level 4. From the default values, level 6 ends with a cooldown of 1 s (5.5 - 1 - 1 - 1 -
// 1.5) and a damage of 52.
void RavenController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            chargeTimerSet -= 1;
            damage += 10;
            speed += 0.2f * baseSpeed;
            break;
        case 3:
            chargeTimerSet -= 1;
            SpawnRaven();
            break;
        case 4:
            damage += 10;
            speed += 0.4f * baseSpeed;
            break;
        case 5:
            chargeTimerSet -= 1;
            SpawnRaven();
            break;
        case 6:
            damage += 20;
            chargeTimerSet -= 1.5f;
            SpawnRaven();
            break;
        default:
            break;
    }
}

void RavenController::Evolve() {
    // The flock keeps its first three: the fifth goes before the fourth.
    while (ravenScripts.size() > 3) {
        // A raven that is already gone still fills a slot, so its empty handle is popped without a
        // destroy.
        if (RavenProjectile* r = ravenScripts.back().Get()) GetScene().Destroy(r->Object());
        ravenScripts.pop_back();
    }
    for (RavenProjectile* r : Flock()) {
        if (auto* anim = r->Object().Get<Animator>()) anim->SetController(phoenixAnimator);
        // The flame is made when a charge starts, so a raven that evolves in mid-flight gets its
        // first one on the next charge.
        r->isEvolved = true;
    }
}

void RavenController::SpawnRaven() {
    GameObject* bird = GetScene().Instantiate(raven, GetTransform().Position(), Quat{});
    if (!bird) return;
    auto* script = bird->Get<RavenProjectile>();
    if (!script) return;
    ravenScripts.push_back(script);
    // The count is never lowered here, so posts are handed out in order of making: with five posts
    // the sixth raven gets index 5 % 5 = 0.
    spawnedRavenCount += 1;
    // Every raven ever made has its post; should a hero ever field more ravens than posts,
    // they share posts rather than hang in the air.
    if (!ravenPositions.empty())
        script->targetPosition = ravenPositions[size_t(spawnedRavenCount - 1) % ravenPositions.size()];
}

// Skips ravens that no longer exist. The raw pointers are meant for use at once; ravenScripts
// keeps the handles.
std::vector<RavenProjectile*> RavenController::Flock() const {
    std::vector<RavenProjectile*> out;
    for (const Handle<RavenProjectile>& r : ravenScripts)
        if (r) out.push_back(r.Get());
    return out;
}

void RavenController::UpgradeRavensSpeed() {
    for (RavenProjectile* r : Flock()) r->chargeSpeedSet = speed;
}

void RavenController::UpgradeRavensDamage() {
    for (RavenProjectile* r : Flock()) r->damage = damage;
}

void RavenController::UpgradeRavensSlow() {
    for (RavenProjectile* r : Flock()) r->slowPercent = HeroSlow();
}

void RavenController::UpgradeRavensScale() {
    const HeroStats* stats = Stats();
    const float area = stats ? stats->damageAreaMultiplier : 0;
    // Worked out from the base sizes every time, so repeated calls do not add up: an area bonus of
    // 0.25 turns 0.8 into 1.0 and 0.6 into 0.75.
    scale = baseScale + baseScale * area;
    evolvedScale = baseEvolvedScale + baseEvolvedScale * area;
    const float s = isEvolved ? evolvedScale : scale;
    for (RavenProjectile* r : Flock()) r->GetTransform().SetLocalScale({s, s, 0});
}

}  // namespace hf
