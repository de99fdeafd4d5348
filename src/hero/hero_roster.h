#pragma once
// The nine heroes by their number ("SelectedHero"): what each starts with and how it differs.
#include <array>
#include <string_view>

namespace hf {

struct HeroEntry {
    int number;
    std::string_view key;        // sprite and animation folder, e.g. "dovizaz"
    std::string_view animator;   // assets/anim controller
    int startingWeapon;          // offer id granted once at the start
    int totalLevelBuff;          // level buffs this hero earns
    float speedFactor;           // on the base speed at the start
};

inline constexpr std::array<HeroEntry, 9> kHeroes{{
    {1, "dovizaz", "hero/dovizaz", 1, 3, 1.0f},
    {2, "mira", "hero/mira", 4, 2, 1.0f},
    {3, "artaz", "hero/artaz", 2, 0, 1.0f},
    {4, "darkmage", "hero/darkmage", 3, 3, 1.0f},
    {5, "tedoras", "hero/tedoras", 1, 0, 1.2f},
    {6, "arakin", "hero/arakin", 4, 3, 1.0f},
    {7, "ravenlord", "hero/ravenlord", 9, 0, 0.8f},
    {8, "ravenswordmaster", "hero/ravenswordmaster", 1, 3, 1.0f},
    {9, "barent", "hero/barent", 4, 4, 1.0f},
}};

inline constexpr std::string_view kDovizazEvolvedAnimator = "hero/dovizaz_evolved";

// The hero with this number, or nullptr outside 1 to 9.
inline const HeroEntry* FindHero(int number) {
    return number >= 1 && number <= 9 ? &kHeroes[size_t(number - 1)] : nullptr;
}

}  // namespace hf
