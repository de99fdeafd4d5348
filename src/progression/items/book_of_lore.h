#pragma once
// Book of lore: each level raises the bonus on every experience gain.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class BookOfLore : public PassiveItem {
public:
    BookOfLore() : PassiveItem(ids::kBookOfLore) {}

    float experienceMultiplierToIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeArmor() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
