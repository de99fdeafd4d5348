#pragma once
// The chakram: once its cooldown has run out and an enemy is in range, the hero throws a volley
// of spinning chakrams, one at a time, each at an enemy in range picked at random. Evolved, the
// volleys are evolved chakrams thrown with their own push.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/layer_mask.h"
#include "progression/weapon_controller.h"

namespace hf {

class HeroStats;

class ChakramController : public WeaponController {
public:
    ChakramController() : WeaponController(7) {}

    bool activateChakram = false;
    std::string Chakram = "Chakram";  // templates
    std::string EvolvedChakram = "EvolvedChakram";
    float evolvedSpeed = 7;  // the evolved chakram's push
    Handle<GameObject> SpawnPoint;
    float speed = 5;             // the push (a force for one physics step)
    float spawnTimerSet = 2.5f;  // cooldown, seconds, before the hero's reduction
    float spawnTimer = 0;
    Handle<GameObject> ChakramClone;  // the chakram thrown last
    int projectileNum = 1;            // chakrams a volley, before the hero's extra ones
    Handle<HeroStats> charHealth;     // the hero's stats (its CharHealth)
    float chakramDamage = 10;
    float scale = 1;
    float baseScale = 1;                             // scale as it stood at the first frame
    float chakramDuration = 2.5f;                    // seconds a chakram lives
    float enemyCheckRadius = 9;                      // world units around the hero
    LayerMask WhatIsEnemy = LayerBit(6);             // the horde's layer (data/layers.toml)
    std::vector<Handle<GameObject>> enemiesInRange;  // the last search's enemies, in query order
    Handle<GameObject> randomEnemy;
    bool enemyCheck = false;  // the last search found an enemy
    float throwGap = 0.15f;   // seconds between the chakrams of a volley
    float throwSpread = 1;    // a chakram starts up to this far from SpawnPoint on each axis

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeChakram() { RaiseLevel(); }
    void Upgrade() override { UpgradeChakram(); }
    // Lists the enemies within enemyCheckRadius of the hero and picks one of them at random.
    void TargetFinder();
    // Throws one volley; ends early once no picked enemy is left when a chakram is due.
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateChakram = activated = true; }
    void ApplyLevel(int newLevel) override;
    std::string EvolvedIcon() const override { return "icons/evolved/13"; }
};

}  // namespace hf
