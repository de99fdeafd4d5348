// Kills and outcomes of bot runs in which one weapon fights alone, for the balance notes:
//   HF_WEAPON_FIGURES=1 build/hordefall_tests --gtest_filter='GrantedWeaponFigures.*'
// (HF_WEAPON_FIGURES_SECONDS and HF_WEAPON_FIGURES_SEEDS change the length and the seed count.)
#include <cstdio>
#include <cstdlib>

#include "hero/game_ids.h"
#include "weapons/granted_weapon_fixture.h"

namespace hf {
namespace {

TEST(GrantedWeaponFigures, KillsBySeedAndLevel) {
    if (!std::getenv("HF_WEAPON_FIGURES")) GTEST_SKIP() << "set HF_WEAPON_FIGURES=1 to play the runs";
    const char* s = std::getenv("HF_WEAPON_FIGURES_SECONDS");
    const char* n = std::getenv("HF_WEAPON_FIGURES_SEEDS");
    const float seconds = s ? float(std::atof(s)) : 300;
    const int seeds = n ? std::atoi(n) : 5;
    const struct {
        int id;
        const char* name;
    } weapons[] = {{ids::kLightningRing, "lightning ring"},
                   {ids::kHeartOfLightning, "heart of lightning"},
                   {ids::kSnowGlobe, "snow globe"}};
    for (const auto& w : weapons)
        for (int level = 1; level <= 3; ++level) {
            std::printf("%-19s level %d:", w.name, level);
            for (int seed = 1; seed <= seeds; ++seed) {
                test::BotRunResult r = test::BotRunWith(w.id, uint64_t(seed), level, seconds);
                std::printf("  %d kills/%s (hero %d, weapon %d)", r.kills, r.outcome.c_str(), r.heroLevel,
                            r.weaponLevel);
            }
            std::printf("\n");
        }
}

}  // namespace
}  // namespace hf
