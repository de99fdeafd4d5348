#pragma once
// Whetstone: each level raises the critical-hit chance (a fraction, 0.1 is 10 %).
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class Whetstone : public PassiveItem {
public:
    Whetstone() : PassiveItem(ids::kWhetstone) {}

    float criticalMultiplierToIncrease = 0.03f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
