/*
 * Turns the hero's multipliers into percent texts whenever the panel is enabled. OnCreate looks up
 * the hero and OnEnable reads it afresh, leaving the texts untouched if there is none.
 */
#include "progression/general_stats_controller.h"

#include <cmath>
#include <string>

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace hf {

void GeneralStatsController::OnCreate() {
    charHealth = FindHeroHealth(GetScene());
}

// Entry i goes to statTMPs[i], so reordering here relabels the panel. A projectile speed factor of
// 1.25 becomes 25; dodgePercent is passed through unscaled.
std::array<float, 12> GeneralStatsController::Values(const CharHealth& h) {
    // The three factors and the effects duration read 1 as no bonus, hence the - 100.
    return {h.armorPercent * 100.0f,
            h.damageMultiplier * 100.0f,
            h.criticalMultiplier * 100.0f,
            h.dodgePercent,
            h.weaponEffectsMultiplier * 100.0f - 100.0f,
            h.slowDownMultiplier * 100.0f,
            h.cooldownDecreaseMultiplier * 100.0f,
            h.damageAreaMultiplier * 100.0f,
            h.experienceMultiplier * 100.0f,
            h.projectileSpeedMultiplier * 100.0f - 100.0f,
            h.pickUpRangeMultiplier * 100.0f - 100.0f,
            h.goldIncomeMultiplier * 100.0f - 100.0f};
}

void GeneralStatsController::OnEnable() {
    if (!charHealth) return;
    std::array<float, 12> values = Values(*charHealth);
    // Floor rounds towards minus infinity before the cast: 12.7 shows as "%12" and -2.5 as "%-3".
    for (size_t i = 0; i < values.size(); ++i)
        if (statTMPs[i]) statTMPs[i]->SetText("%" + std::to_string(int(std::floor(values[i]))));
}

}  // namespace hf
