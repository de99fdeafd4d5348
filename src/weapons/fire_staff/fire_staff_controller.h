#pragma once
// The fire staff: while an enemy is near, every cooldown it sends a burst of fireballs, each at
// an enemy drawn at random from those in range. At level 7 it becomes the dragon staff, which
// breathes fire at a random enemy from the hero's hand instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "progression/weapon_controller.h"

namespace hf {

class FireStaffController : public WeaponController {
public:
    FireStaffController();

    bool activateFireStaff = false;
    std::string Fireball = "Fireball";          // template of a fireball
    std::string DragonBreath = "DragonBreath";  // template of the evolved staff's breath
    Handle<GameObject> SpawnPoint;
    float spawnTimerSet = 1.5f;  // seconds between bursts
    float spawnTimer = 0;
    Handle<GameObject> FireballClone;  // the shot made last
    int projectileNum = 1;             // fireballs per burst from the staff's own level
    float fireballDamage = 12;
    float scale = 1;  // shot size factor
    float baseScale = 1;
    float fireballDuration = 6;  // seconds a fireball lives at most
    float DragonStaffDamage = 30;
    float speed = 8;  // fireball speed, world units per second
    float enemyCheckRadius = 8;
    uint32_t WhatIsEnemy = 1u << 6;  // layers searched for enemies
    std::vector<Handle<GameObject>> enemiesInRange;
    Handle<GameObject> randomEnemy;
    bool enemyCheck = false;  // the last search found an enemy
    float evolvedEnemyCheckRadius = 10;
    float evolvedSpawnTimerSet = 3;  // the dragon staff's cooldown
    float evolvedScale = 1.2f;
    float burstGap = 0.3f;  // seconds between the fireballs of a burst
    std::string evolvedSprite = "icons/evolved/5";

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeFireStaff();
    void Upgrade() override { UpgradeFireStaff(); }

    // Refreshes enemiesInRange, enemyCheck and randomEnemy around the hero.
    void TargetFinder();
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateFireStaff = activated = true; }
    void ApplyLevel(int newLevel) override;
    void Evolve() override;
    std::string EvolvedIcon() const override { return evolvedSprite; }

private:
    // Where the chosen enemy is aimed at now: one unit above its feet. Empty once it is gone;
    // the shot then flies along the last angle.
    std::optional<Vec2> AimPoint() const;
    float AimAngle();  // degrees from the hero to the chosen enemy
    void MakeFireball();
    void MakeBreath();
    float lastAngle_ = 0;
};

}  // namespace hf
