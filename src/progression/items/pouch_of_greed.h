#pragma once
// Pouch of greed: each level raises the factor on the gold earned at the end of the run.
#include "hero/game_ids.h"
#include "progression/passive_item.h"

namespace hf {

class PouchOfGreed : public PassiveItem {
public:
    PouchOfGreed() : PassiveItem(ids::kPouchOfGreed) {}

    float goldIncomeIncrease = 0.1f;  // per level; from assets/data/items.toml

    void UpgradeGoldIncome() { Upgrade(); }

protected:
    void ApplyLevel() override;
};

}  // namespace hf
