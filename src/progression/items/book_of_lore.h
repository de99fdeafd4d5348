#pragma once
// Book of lore: each level raises the bonus on every experience gain.
#include "progression/passive_item.h"

namespace hf {

class BookOfLore : public PassiveItem {
public:
    BookOfLore() : PassiveItem(11) {}

    float experienceMultiplierToIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
