#pragma once
// The throwing knives: every cooldown the hero throws a volley of knives, one at a time, each at
// the enemy nearest to the hero at the moment of its throw. Evolved, the volleys are death
// knives, which pass through one more enemy.
#include <string>

#include "platform/core/handle.h"
#include "progression/weapon_controller.h"

namespace hf {

class HeroStats;

class ThrowingKnifeController : public WeaponController {
public:
    ThrowingKnifeController() : WeaponController(6) {}

    bool activateKnives = false;
    std::string ThrowingKnife = "ThrowingKnife";  // templates
    std::string DeathKnife = "DeathKnife";
    Handle<GameObject> SpawnPoint;  // the throws scatter around it
    float speed = 10;               // knife speed, world units per second
    float spawnTimerSet = 1.5f;     // cooldown, seconds, before the hero's reduction
    float spawnTimer = 0;
    Handle<GameObject> ThrowingKnifeClone;  // the knife thrown last
    Handle<GameObject> nearestEnemy;        // the hero's, copied every frame
    int projectileNum = 1;                  // knives a volley, before the hero's extra ones
    Handle<HeroStats> charHealth;           // the hero's stats (its CharHealth)
    float knifeDamage = 8;
    int passNum = 1;        // enemies a knife may hit (0 and 1 both mean one)
    float throwGap = 0.2f;  // seconds between the knives of a volley
    float throwSpread = 1;  // a knife starts up to this far from SpawnPoint on each axis

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeThrowingKnife() { RaiseLevel(); }
    void Upgrade() override { UpgradeThrowingKnife(); }
    // Throws one volley of `projectileNumber` knives; ends early once the hero has no nearest
    // enemy when a knife is due.
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateKnives = activated = true; }
    void ApplyLevel(int newLevel) override;
    void Evolve() override { passNum += 1; }
    std::string EvolvedIcon() const override { return "icons/evolved/10"; }
};

}  // namespace hf
