/*
 * Throws one scythe per cooldown at the enemy the hero's movement component holds as nearest. The
 * method spawn copies the hero-adjusted numbers into the new projectile and launches it in the
 * same call, and its result tells Tick whether to restart the cooldown. Levels and evolution
 * change only the controller, so scythes in flight keep the numbers they were thrown with.
 */
#include "weapons/scythe/scythe_controller.h"

#include "hero/char_movement.h"
#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/scythe/scythe_projectile.h"

namespace hf {

void ScytheController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    // The starting spin and size are kept because each level adds a share of them, not of the
    // current value.
    baseRotationVelocity = rotationVelocity;
    spawnTimer = HeroCooldown(spawnTimerSet);
    baseScale = scale;
}

void ScytheController::Tick(float dt) {
    if (DevKeyDown(Key::S)) UpgradeScythe();
    if (!activateScythe) return;
    if (spawnTimer > 0) {
        spawnTimer -= dt;
        return;
    }
    // Without a nearest enemy the timer stays run out: the throw comes with the first one.
    if (spawn()) spawnTimer = HeroCooldown(spawnTimerSet);
}

bool ScytheController::spawn() {
    const CharMovement* movement = Object().Get<CharMovement>();
    nearestEnemy = movement ? movement->nearestEnemy : Handle<GameObject>();
    GameObject* enemy = nearestEnemy.Get();
    if (!enemy || !SpawnPoint) return false;
    const Vec2 at = enemy->Position2D();
    // This angle only sets the rotation at the start; the flight follows the point passed to
    // Launch, one unit higher.
    const float angle = AngleDegrees(at - Position2D());
    GameObject* thrown = GetScene().Instantiate(isEvolved ? DeathsScythe : Scythe, SpawnPoint->transform.Position(),
                                                Quat::Euler(0, 0, angle));
    ScytheClone = thrown;
    // Counts as a throw although nothing was made, so the cooldown restarts instead of the
    // template being tried again every frame.
    if (!thrown) return true;
    if (auto* p = thrown->Get<ScytheProjectile>()) {
        p->target = enemy;
        p->damage = HeroDamage(scytheDamage);
        p->rotationSpeed = rotationVelocity;
        p->speed = HeroProjectileSpeed(speed);
        p->slowPercent = HeroSlow();
        p->Launch(Vec2{at.x, at.y + 1});  // aimed now: the target may be dead next frame
    }
    const float s = HeroAreaAdded(scale);  // the area bonus adds to the size
    thrown->transform.SetLocalScale({s, s, 0});
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
    return true;
}

// The base spin is negative, so adding a share of it spins the scythe faster: from -720 to -864 at
// level 2, -1008 at level 5 and -1296 at level 6. Size goes from 1 to 1.4, damage from 12 to 27
// and the cooldown from 3 s to 2 s.
void ScytheController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            scytheDamage += 5;
            rotationVelocity += 0.2f * baseRotationVelocity;
            scale += 0.2f * baseScale;
            break;
        case 3:
            scytheDamage += 5;
            spawnTimerSet -= 0.5f;
            break;
        case 4:
            scytheDamage += 5;
            scale += 0.2f * baseScale;
            break;
        case 5:
            spawnTimerSet -= 0.5f;
            rotationVelocity += 0.2f * baseRotationVelocity;
            break;
        case 6:
            rotationVelocity += 0.4f * baseRotationVelocity;
            break;
        default:
            break;
    }
}

void ScytheController::Evolve() {
    // Both values are replaced, not raised, so the gains from levels are dropped: the spin becomes
    // 1.75 * -720 = -1260.
    scale = evolvedScale;
    rotationVelocity = evolvedSpinFactor * baseRotationVelocity;
}

}  // namespace hf
