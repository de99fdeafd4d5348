#pragma once
// Boots of speed: each level adds a share of the hero's base speed to the current speed, whatever
// timed speed buff is running.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class BootsOfSpeed : public PassiveItem {
public:
    BootsOfSpeed() : PassiveItem(ids::kBootsOfSpeed) {}

    float movementSpeedToIncrease = 0.08f;  // per level; from assets/data/items.toml

    void UpgradeSpeed() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
