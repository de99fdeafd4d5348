/*
 * Drops a volley of globes per cooldown. Tick starts the spawner routine with the number due, and
 * the routine makes the globes one at a time, kDropGap seconds apart. Each globe gets its damage
 * and size when it is made, while the count is fixed at the start, so a level gained in mid-volley
 * strengthens the globes still to come but adds none.
 */
#include "weapons/snow_globe/snow_globe_controller.h"

#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/snow_globe/snow_globe_projectile.h"

namespace hf {

SnowGlobeController::SnowGlobeController() : WeaponController(ids::kSnowGlobe) {}

void SnowGlobeController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    // Falls back to the hero itself, since spawner ends at once without a point to drop from.
    if (!SpawnPoint) SpawnPoint = &Object();
    spawnTimer = HeroCooldown(spawnTimerSet);
    baseScale = scale;
}

void SnowGlobeController::Tick(float dt) {
    if (DevKeyDown(Key::W)) UpgradeSnowGlobe();
    if (!activateSnowGlobe) return;
    if (spawnTimer > 0) {
        spawnTimer -= dt;
        return;
    }
    StartRoutine(spawner(projectileNum + HeroExtraProjectiles()));
    // Restarted without waiting for the routine, so the cooldown runs from the first globe of the
    // volley, not the last.
    spawnTimer = HeroCooldown(spawnTimerSet);
}

void SnowGlobeController::UpgradeSnowGlobe() {
    RaiseLevel();
}

// Levels 2, 4 and 6 together add three globes and 40 field damage. Levels 3 and 5 each add a fifth
// of the starting size, which makes 1.4 times in the end.
void SnowGlobeController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            projectileNum += 1;
            FieldDamage += 10;
            break;
        case 3:
            scale += 0.2f * baseScale;
            break;
        case 4:
            projectileNum += 1;
            FieldDamage += 10;
            break;
        case 5:
            scale += 0.2f * baseScale;
            break;
        case 6:
            projectileNum += 1;
            FieldDamage += 20;
            break;
        default:
            break;
    }
}

Routine SnowGlobeController::spawner(int projectileNumber) {
    for (int i = 0; i < projectileNumber; ++i) {
        // Checked again for each globe because the object may have gone during the wait.
        if (!SpawnPoint) co_return;
        const Vec2 from = SpawnPoint->Position2D();
        GameObject* globe = GetScene().Instantiate(SnowGlobe, {from.x, from.y + kDropHeight, 0});
        SnowGlobeClone = globe;
        // When no globe was made the setup is skipped, but the volley goes on with the next one
        // after the usual gap.
        if (auto* p = globe ? globe->Get<SnowGlobeProjectile>() : nullptr) {
            p->player = &Object();
            p->charHealth = charHealth;
            p->damage = HeroDamage(FieldDamage);
            p->scale = HeroAreaAdded(scale);
            // The landing point is chosen now, from where the hero stands as the globe is made.
            p->Aim(Object().Position2D(), GetScene().BuildIndex());
        }
        if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
        co_await Seconds(kDropGap);
    }
}

}  // namespace hf
