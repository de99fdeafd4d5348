/*
 * Turns the hero's cooldown into shots. Tick searches for enemies in every active frame and, once
 * the timer has run out with one in range, starts the spawner routine, which makes the fireballs
 * of a burst one after another or, once evolved, the breaths at once. TargetFinder overwrites
 * randomEnemy, which AimAngle and AimPoint then read, so both makers search first and aim
 * afterwards. Damage, speed, slow and size take in the hero's bonuses as each shot is made, so a
 * change during a burst reaches its remaining fireballs.
 */
#include "weapons/fire_staff/fire_staff_controller.h"

#include <cmath>

#include "hero/game_ids.h"
#include "sound/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/fire_staff/dragon_staff_projectile.h"
#include "weapons/fire_staff/fire_staff_projectile.h"
#include "weapons/launch.h"

namespace hf {

FireStaffController::FireStaffController() : WeaponController(ids::kFireStaff) {}

void FireStaffController::OnStart() {
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    // The first burst waits out a full cooldown too.
    spawnTimer = HeroCooldown(spawnTimerSet);
    // Level 4 grows the shots by a share of this starting size, not of the size reached by then.
    baseScale = scale;
}

void FireStaffController::Tick(float dt) {
    if (DevKeyDown(Key::F)) UpgradeFireStaff();
    if (activateFireStaff) {
        TargetFinder();
        if (spawnTimer > 0) {
            spawnTimer -= dt;
        } else if (enemyCheck) {
            // The cooldown counts from the start of a burst; without an enemy it waits at 0.
            StartRoutine(spawner(projectileNum + HeroExtraProjectiles()));
            spawnTimer = HeroCooldown(spawnTimerSet);
        }
    }
    // The wider radius is set after this frame's search, so it counts from the next search on.
    if (isEvolved) enemyCheckRadius = evolvedEnemyCheckRadius;
}

void FireStaffController::UpgradeFireStaff() {
    RaiseLevel();
}

// The steps add up on the fields, so a level applied twice would count twice. By level 6 the
// damage has gone from 12 to 12 + 10 + 10 + 10 + 20 = 62 and the burst from 1 to 3 fireballs.
void FireStaffController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            projectileNum += 1;
            break;
        case 3:
            fireballDamage += 10;
            break;
        case 4:
            fireballDamage += 10;
            scale += 0.2f * baseScale;
            break;
        case 5:
            fireballDamage += 10;
            projectileNum += 1;
            break;
        case 6:
            fireballDamage += 20;
            break;
        default:
            break;
    }
}

void FireStaffController::Evolve() {
    // Replaces the size reached through the levels instead of adding to it.
    scale = evolvedScale;
    spawnTimerSet = evolvedSpawnTimerSet;
}

void FireStaffController::TargetFinder() {
    enemiesInRange.clear();
    AddEnemiesInRange(Position2D(), enemyCheckRadius, WhatIsEnemy, enemiesInRange);
    enemyCheck = !enemiesInRange.empty();
    // The draw needs a filled list, as the upper bound would be -1 otherwise. With nobody in range
    // the last pick stays, so a burst under way can still aim at it while it exists.
    if (enemyCheck) randomEnemy = enemiesInRange[size_t(Rng().Range(0, int(enemiesInRange.size()) - 1))];
}

std::optional<Vec2> FireStaffController::AimPoint() const {
    if (!randomEnemy) return std::nullopt;
    Vec2 p = randomEnemy->Position2D();
    return Vec2{p.x, p.y + 1};
}

// Measured from the hero's own position to the enemy's feet. Once the enemy is gone the last angle
// is returned, 0 if there has been none.
float FireStaffController::AimAngle() {
    if (randomEnemy) {
        Vec2 to = randomEnemy->Position2D() - Position2D();
        lastAngle_ = std::atan2(to.y, to.x) * kRad2Deg;
    }
    return lastAngle_;
}

void FireStaffController::MakeFireball() {
    // A burst lasts several gaps, so each fireball searches anew instead of relying on the pick
    // Tick made.
    TargetFinder();
    // This angle decides the flight only without an aim point, when LaunchDirection falls back on
    // the rotation.
    const float a = AimAngle();
    const Vec3 at = SpawnPoint ? SpawnPoint->transform.Position() : GetTransform().Position();
    const Vec3 jitter{Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f), 0};
    GameObject* made = GetScene().Instantiate(Fireball, Vec3{at.x, at.y, 0} + jitter, Quat::Euler(0, 0, a));
    FireballClone = made;
    if (!made) return;
    if (auto* p = made->Get<FireStaffProjectile>()) {
        // The aim is handed over now: by the fireball's first frame its enemy may be gone.
        std::optional<Vec2> aim = AimPoint();
        p->target = randomEnemy;
        if (aim) p->targetLock = *aim;
        // Taken from the jittered position: a fireball at (0.5, 0) with an enemy at (4.5, 3) aims
        // at (4.5, 4) and flies at 45 degrees, while the angle from a hero at (0, 0) is about 34.
        p->direction = LaunchDirection(*made, aim);
        // The picture points where it flies (the spawn jitter turns it off the hero's angle).
        made->transform.SetRotation(Quat::Euler(0, 0, AngleDegrees(p->direction)));
        // The fireball's OnStart schedules its removal with this value, so it has to be set before
        // then.
        p->duration = fireballDuration;
        p->damage = HeroDamage(fireballDamage);
        p->speed = HeroProjectileSpeed(speed);
        p->slowPercent = HeroSlow();
        // The level is the base of the burn strength the fireball hands to an enemy.
        p->item_lv = float(currentLevel);
    }
    const float s = HeroAreaAdded(scale);
    made->transform.SetLocalScale({s, s, 0});
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
}

void FireStaffController::MakeBreath() {
    TargetFinder();
    // An angle of 135 gives a z turn of 180 - 135 = 45, which the half turn about y mirrors back
    // to 135.
    const float a = AimAngle();
    // Toward the left the breath is mirrored, so its picture stays upright.
    const Quat rotation = a >= -90 && a <= 90 ? Quat::Euler(0, 0, a) : Quat::Euler(0, 180, 180 - a);
    const Vec3 at = SpawnPoint ? SpawnPoint->transform.Position() : GetTransform().Position();
    GameObject* made = GetScene().Instantiate(DragonBreath, {at.x, at.y, 0}, rotation);
    FireballClone = made;
    if (!made) return;
    if (auto* p = made->Get<DragonStaffProjectile>()) {
        p->target = randomEnemy;
        p->damage = HeroDamage(DragonStaffDamage);
        p->slowPercent = HeroSlow();
        p->item_lv = float(currentLevel);
        p->spawnPoint = SpawnPoint;
    }
    const float s = HeroAreaAdded(scale);
    made->transform.SetLocalScale({s, s, 0});
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
}

// The count passed in applies to fireballs only; the evolved branch works out its own.
Routine FireStaffController::spawner(int projectileNumber) {
    if (isEvolved) {
        // The dragon staff breathes once, twice with the hero's extra projectile, all at once.
        for (int i = 0; i < HeroExtraProjectiles() + 1; ++i) MakeBreath();
        co_return;
    }
    // With three fireballs and a gap of 0.3 s, the second and third follow about 0.3 and 0.6 s
    // after the first.
    for (int i = 0; i < projectileNumber; ++i) {
        MakeFireball();
        co_await Seconds(burstGap);
    }
}

}  // namespace hf
