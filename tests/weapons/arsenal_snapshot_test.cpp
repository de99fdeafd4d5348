// Pictures of the bow, the fire staff and the chained axes in a real level, at level 1 and
// evolved, for a person to look at: written only when HF_WEAPON_SHOTS names a folder (run it
// under xvfb-run); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "hero/game_ids.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "weapons/bow/arrow_projectile_controller.h"
#include "weapons/chained_axes/chained_axe_controller.h"
#include "weapons/fire_staff/fire_staff_controller.h"

namespace hf {
namespace {

struct Shot {
    const char* name;
    int hero;
    int weapon;                                   // offer id
    int level;                                    // 1 to 7
    int frames;                                   // frames stepped before the picture
    std::function<void(GameObject& hero)> setUp;  // after the level is reached
};

TEST(WeaponSnapshot, WritesEachWeaponAtLevelOneAndEvolved) {
    const char* dir = std::getenv("HF_WEAPON_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set HF_WEAPON_SHOTS (and a display) to write the pictures";
    const std::string folder = dir;
    // Each weapon fires at once instead of after its first cooldown.
    auto bowNow = [](GameObject& h) { h.Get<ArrowProjectileController>()->timer = 0; };
    auto staffNow = [](GameObject& h) { h.Get<FireStaffController>()->spawnTimer = 0; };
    // Barent's arrows used up by their first enemy, so the picture catches the explosions.
    auto barentBlast = [](GameObject& h) {
        auto* bow = h.Get<ArrowProjectileController>();
        bow->timer = 0;
        bow->passingThrough = 1;
    };
    auto axesNow = [](GameObject& h) { h.Get<ChainedAxeController>()->timer = 0; };
    const Shot shots[] = {
        {"bow_1", ids::kMira, ids::kBow, 1, 12, bowNow},
        {"bow_mira", ids::kMira, ids::kBow, 7, 12, bowNow},
        {"bow_arakin", ids::kArakin, ids::kBow, 7, 12, bowNow},
        {"bow_barent", ids::kBarent, ids::kBow, 7, 25, barentBlast},
        {"fire_staff_1", ids::kDarkMage, ids::kFireStaff, 1, 24, staffNow},
        {"fire_staff_evolved", ids::kDarkMage, ids::kFireStaff, 7, 12, staffNow},
        {"chained_axes_1", ids::kArtaz, ids::kChainedAxes, 1, 75, axesNow},
        {"chained_axes_evolved", ids::kArtaz, ids::kChainedAxes, 7, 75, axesNow},
    };
    for (const Shot& s : shots) {
        Engine engine;
        Options options;
        std::string error;
        ASSERT_TRUE(InstallDesktop(engine, options, &error)) << error;
        SetUpGame(engine, options);
        Log::SetQuiet(true);
        engine.Settings().SetInt("SelectedHero", s.hero);
        engine.LoadSceneNow(1);
        auto step = [&engine](int frames) {
            for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
        };
        step(2);
        Scene& scene = engine.ActiveScene();
        GameObject& hero = *scene.FindWithTag("Player");
        LevelUpUpgradeScript& record = *LevelUpUpgradeScript::Instance;
        while (record.GetLevelOfItem(s.weapon) < s.level) {
            const int before = record.GetLevelOfItem(s.weapon);
            record.Upgrade(s.weapon);
            if (record.GetLevelOfItem(s.weapon) == before) break;
        }
        // A still crowd to the right of the hero and a few around it.
        for (GameObject* e : scene.FindAllWithTag("Enemy")) scene.DestroyNow(*e);
        const Vec2 at = hero.Position2D();
        const Vec2 spots[] = {{3.5f, 0.5f}, {4.5f, -0.6f}, {5.5f, 1.2f}, {6.5f, 0},  {4, 2},
                              {-3, 1.5f},   {-4, -1},      {1, 3.5f},    {0.5f, -3}, {7.5f, -1.5f}};
        for (Vec2 d : spots) {
            GameObject* o = scene.Instantiate("l1_goblin", {at.x + d.x, at.y + d.y, 0});
            auto* m = o->Get<EnemyMovement>();
            m->Health = m->MaxHealth = 1e6f;
            m->speed = m->baseSpeed = 0;
        }
        if (s.setUp) s.setUp(hero);
        step(s.frames);
        EXPECT_TRUE(Renderer::Get()->SavePng(folder + "/" + s.name + ".png")) << s.name;
        Log::SetQuiet(false);
    }
}

}  // namespace
}  // namespace hf
