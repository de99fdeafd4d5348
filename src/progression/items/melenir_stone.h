#pragma once
// Melenir stone: each level raises the health it regenerates; once owned it heals that much
// every second of game time (nothing while the game is paused).
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class MelenirStone : public PassiveItem {
public:
    MelenirStone() : PassiveItem(ids::kMelenirStone) {}

    float healthUpAmount = 0.5f;      // per level; from assets/data/items.toml
    float currentHealthUpAmount = 0;  // health per heal
    float timer = 1;                  // seconds to the next heal

    void UpgradeMelenirStone() { Upgrade(); }
    void Tick(float dt) override;

protected:
    void ApplyLevel() override { currentHealthUpAmount += healthUpAmount; }
};

}  // namespace hf
