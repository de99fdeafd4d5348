#pragma once
// Armour: each level absorbs a further share of every hit.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class Armor : public PassiveItem {
public:
    Armor() : PassiveItem(ids::kArmor) {}

    float armorPercentToIncrease = 0.05f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
