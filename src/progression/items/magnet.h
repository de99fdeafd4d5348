#pragma once
// Magnet: each level widens the range within which pick-ups fly to the hero.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class Magnet : public PassiveItem {
public:
    Magnet() : PassiveItem(ids::kMagnet) {}

    float pickUpRangeIncrease = 0.2f;  // per level; from assets/data/items.toml

    void UpgradePickUpRange() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
