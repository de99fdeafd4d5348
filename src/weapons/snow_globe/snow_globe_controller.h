#pragma once
// The snow globe: every cooldown a volley of globes, one every 0.3 s, falls from 40 units above
// the hero onto random spots 4 to 10 units to its left or right; where one lands it leaves a
// freezing field. Volleys do not wait for enemies. Six working levels; a seventh upgrade only
// marks it final (no evolved form, no evolution counted).
#include <string>

#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "progression/weapon_controller.h"

namespace hf {

class HeroStats;

class SnowGlobeController : public WeaponController {
public:
    static constexpr float kDropHeight = 40;  // world units above the spawn point
    static constexpr float kDropGap = 0.3f;   // seconds between two globes of a volley

    SnowGlobeController();

    std::string SnowGlobe = "SnowGlobe";  // the falling globe's template
    Handle<GameObject> SpawnPoint;        // the hero's "SpawnPoint"
    float spawnTimerSet = 4;              // cooldown before reduction, seconds
    float spawnTimer = 0;
    Handle<GameObject> SnowGlobeClone;
    int projectileNum = 1;  // globes per volley before the hero's extra projectiles
    Handle<HeroStats> charHealth;
    float FieldDamage = 10;
    float scale = 1;  // field size
    float baseScale = 1;
    bool activateSnowGlobe = false;

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeSnowGlobe();
    void Upgrade() override { UpgradeSnowGlobe(); }
    Routine spawner(int projectileNumber);

protected:
    void Activate() override { activateSnowGlobe = activated = true; }
    void ApplyLevel(int newLevel) override;
    bool CountsAsEvolution() const override { return false; }
};

}  // namespace hf
