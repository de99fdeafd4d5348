#pragma once
// The ravens: a small flock that hovers at posts around the hero. Whenever the charge cooldown
// runs out, every raven charges at the place where a randomly chosen nearby enemy stood,
// strikes the first enemy it touches and flies back to its post; with nobody near, the search
// is tried again every second. The evolved flock is three phoenixes that drag a burning flame
// behind them on each charge.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/layer_mask.h"
#include "progression/weapon_controller.h"

namespace hf {

class RavenProjectile;

class RavenController : public WeaponController {
public:
    RavenController() : WeaponController(9) {}

    bool activateRavens = false;
    float chargeTimerSet = 5.5f;  // seconds, before the hero's cooldown reduction
    float chargeTimer = 0;
    float damage = 12;
    float speed = 11;  // charge speed, handed to every raven
    float baseSpeed = 11;
    std::vector<Handle<GameObject>> ravenPositions;  // the posts; the k-th raven ever made takes post k
    int spawnedRavenCount = 0;
    std::string raven = "Raven";  // template of one raven
    std::vector<Handle<RavenProjectile>> ravenScripts;
    LayerMask WhatIsEnemy = LayerBit(6);
    Handle<GameObject> spawnPoint;  // centre of the enemy search
    std::string phoenixAnimator = "weapon/phoenix";
    float enemyCheckRadius = 7;
    std::vector<Handle<GameObject>> enemiesInRange;
    Handle<GameObject> randomEnemy;
    bool lastRavensCharged = true;  // a new charge cycle may begin; false while a search waits
    float baseScale = 0.8f;
    float baseEvolvedScale = 0.6f;
    float scale = 0.8f;
    float evolvedScale = 0.6f;
    std::string evolvedSprite = "icons/evolved/11";

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeRavens();
    void Upgrade() override { UpgradeRavens(); }
    void UpgradeRavensSpeed();
    void UpgradeRavensDamage();
    void UpgradeRavensSlow();
    void UpgradeRavensScale();
    void ChargeRavens();
    Routine WaitSomeSecsToCheckChargeAgain();

    void HeroSlowRaised(float /*amount*/) override { UpgradeRavensSlow(); }
    void HeroAreaRaised(float /*amount*/, float /*newArea*/) override { UpgradeRavensScale(); }

protected:
    void Activate() override;
    void ApplyLevel(int newLevel) override;
    // Turns the flock into phoenixes: the first three ravens stay.
    void Evolve() override;
    std::string EvolvedIcon() const override { return evolvedSprite; }

private:
    void SpawnRaven();
    std::vector<RavenProjectile*> Flock() const;
};

}  // namespace hf
