#pragma once
// The scythe: every cooldown the hero throws one spinning scythe toward where the nearest enemy
// stands; it flies out, hovers, and comes back to the hero. Evolved, the throws are death's
// scythes.
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class HeroStats;

class ScytheController : public WeaponController {
public:
    ScytheController() : WeaponController(11) {}

    bool activateScythe = false;
    Handle<HeroStats> charHealth;   // the hero's stats (its CharHealth)
    std::string Scythe = "Scythe";  // templates
    std::string DeathsScythe = "DeathsScythe";
    Handle<GameObject> SpawnPoint;  // where scythes appear
    float spawnTimerSet = 3;        // cooldown, seconds, before the hero's reduction
    float spawnTimer = 0;
    Handle<GameObject> ScytheClone;   // the scythe thrown last
    Handle<GameObject> nearestEnemy;  // the hero's, at the last throw
    float scytheDamage = 12;
    float speed = 5;                // world units per second
    float rotationVelocity = -720;  // degrees per second; negative turns clockwise
    float baseRotationVelocity = -720;
    float scale = 1;
    float baseScale = 1;
    // The evolution's own numbers: a balance choice, kept although a scythe with a larger
    // base scale or its level-6 spin ends a little smaller or slower than before.
    float evolvedScale = 1.4f;
    float evolvedSpinFactor = 1.75f;  // times baseRotationVelocity

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeScythe() { RaiseLevel(); }
    void Upgrade() override { UpgradeScythe(); }
    // Throws one scythe at the hero's nearest enemy; false (and nothing thrown) without one.
    bool spawn();

protected:
    void Activate() override { activateScythe = activated = true; }
    void ApplyLevel(int newLevel) override;
    void Evolve() override;
    std::string EvolvedIcon() const override { return "icons/evolved/12"; }
};

}  // namespace hf
