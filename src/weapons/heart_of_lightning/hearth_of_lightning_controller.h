#pragma once
// The heart of lightning: whenever its cooldown has run out and an enemy is within range of the
// hero, lightning strikes a volley of enemies picked at random in range, one strike every 0.1 s.
// Each strike lands on its target's position and hurts every enemy and prop its area touches.
// Its seventh upgrade marks it evolved in the HUD without changing the strikes and without
// counting as an evolution.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "progression/weapon_controller.h"

namespace hf {

class HeroStats;

class HearthOfLightningController : public WeaponController {
public:
    static constexpr float kStrikeGap = 0.1f;  // seconds between two strikes of a volley

    HearthOfLightningController();

    bool activateHeartOfLightning = false;
    std::string Lightning = "LightningStrike";  // the strike's template
    float spawnTimerSet = 2.5f;                 // cooldown before reduction, seconds
    float spawnTimer = 0;
    Handle<GameObject> LightningClone;
    int projectileNum = 1;  // strikes per volley before the hero's extra projectiles
    Handle<HeroStats> charHealth;
    float Damage = 10;
    float scale = 1;
    float baseScale = 1;
    float enemyCheckRadius = 8;      // world units around the hero
    uint32_t WhatIsEnemy = 1u << 6;  // layers searched
    std::vector<Handle<GameObject>> enemiesInRange;
    Handle<GameObject> randomEnemy;
    bool enemyCheck = false;
    std::string evolvedSprite = "weapon/heart_of_lightning/evolved_icon";
    bool strikeLogged = false;  // the first strike of a run is written to the log, no more

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeHeartOfLightning();
    void Upgrade() override { UpgradeHeartOfLightning(); }
    void TargetFinder();
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateHeartOfLightning = activated = true; }
    void ApplyLevel(int newLevel) override;
    std::string EvolvedIcon() const override { return evolvedSprite; }
    bool CountsAsEvolution() const override { return false; }
};

}  // namespace hf
