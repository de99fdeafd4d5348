#pragma once
// The nine heroes by their number ("SelectedHero"): what each starts with and how it differs.
#include <array>
#include <string_view>

#include "hero/game_ids.h"

namespace hf {

struct HeroEntry {
    int number;
    std::string_view key;       // sprite and animation folder, e.g. "dovizaz"
    std::string_view animator;  // assets/anim controller
    int startingWeapon;         // offer id granted once at the start
    int totalLevelBuff;         // level buffs this hero earns
    float speedFactor;          // on the base speed at the start
};

inline constexpr std::array<HeroEntry, 9> kHeroes{{
    {ids::kDovizaz, "dovizaz", "hero/dovizaz", ids::kSword, 3, 1.0f},
    {ids::kMira, "mira", "hero/mira", ids::kBow, 2, 1.0f},
    {ids::kArtaz, "artaz", "hero/artaz", ids::kChainedAxes, 0, 1.0f},
    {ids::kDarkMage, "darkmage", "hero/darkmage", ids::kFireStaff, 3, 1.0f},
    {ids::kTedoras, "tedoras", "hero/tedoras", ids::kSword, 0, 1.2f},
    {ids::kArakin, "arakin", "hero/arakin", ids::kBow, 3, 1.0f},
    {ids::kRavenlord, "ravenlord", "hero/ravenlord", ids::kRavens, 0, 0.8f},
    {ids::kRavenSwordmaster, "ravenswordmaster", "hero/ravenswordmaster", ids::kSword, 3, 1.0f},
    {ids::kBarent, "barent", "hero/barent", ids::kBow, 4, 1.0f},
}};

inline constexpr std::string_view kDovizazEvolvedAnimator = "hero/dovizaz_evolved";

// The hero with this number, or nullptr outside 1 to 9.
inline const HeroEntry* FindHero(int number) {
    return number >= 1 && number <= 9 ? &kHeroes[size_t(number - 1)] : nullptr;
}

}  // namespace hf
