// A picture of the second level under a horde of five thousand, for a look by eye, with figures
// of how still and how spread the packed crowd is:
//   HF_HORDE_SHOT=/tmp/horde.png build/hordefall_tests --gtest_filter='HordePicture.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"

namespace hf {
namespace {

// Grows a horde around a hero in a seeded headless game, topping it up each frame for 900 frames,
// then stops adding enemies and follows those near the hero for another 60. The movement figures
// are only printed; what can fail the test is the setup, the final head count and the saving of
// the picture. Without the environment variable it is skipped before an engine is made.
TEST(HordePicture, FiveThousandAroundTheHero) {
    const char* path = std::getenv("HF_HORDE_SHOT");
    if (!path || !*path) GTEST_SKIP() << "set HF_HORDE_SHOT to the picture's path";
    Log::SetQuiet(true);
    {
        EngineConfig config;
        config.seed = 5;
        Engine engine(config);
        Options options;
        options.headless = true;
        options.screenshot = path;  // draws the frames
        std::string error;
        ASSERT_TRUE(InstallHeadless(engine, options, &error)) << error;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
        engine.LoadSceneNow(2);
        engine.Frame(1 / 60.0f);
        Scene& scene = engine.ActiveScene();
        GameObject* hero = scene.FindWithTag("Player");
        auto* health = hero->Get<CharHealth>();
        health->MaxHealth = health->Health = 1e12f;
        health->maxExperience = 1e30f;
        for (int m = 0; m < 18; ++m) Spawner::Instance->MinutePassed();
        std::vector<std::string> kinds;
        // Tiers count from one and the list from zero, so tiers 16 to 19 read entries 15 to 18. A
        // kind listed in several tiers is drawn more often.
        for (int tier = 16; tier <= 19; ++tier)
            for (const std::string& k : Spawner::Instance->tierEnemies[size_t(tier - 1)]) kinds.push_back(k);
        Random rng(7);
        for (int f = 0; f < 900; ++f) {
            // The count is read once per frame and then kept by hand: 4990 alive adds 10, 4000
            // adds 15.
            for (int i = EnemyMovement::AliveCount(), k = 0; i < 5000 && k < 15; ++i, ++k) {
                // Drawing the distance evenly packs the middle: half the newcomers land within 13
                // units, under a third of the ring's area.
                float a = rng.Range(0.0f, 2 * kPi), r = rng.Range(2.0f, 24.0f);
                GameObject* e = scene.Instantiate(kinds[size_t(rng.Range(0, int(kinds.size()) - 1))],
                                                  {std::cos(a) * r, std::sin(a) * r, 0});
                if (auto* m = e ? e->Get<EnemyMovement>() : nullptr) m->dropChest = false;
            }
            engine.Frame(1 / 60.0f);
        }
        // How the packed crowd near the hero moves from frame to frame: a jittering crowd turns
        // back and forth, a heaped one overlaps.
        std::vector<std::pair<Handle<GameObject>, Vec2>> near;
        // Handles, because an enemy may be gone before the 60 frames end; each is tested before
        // use.
        for (GameObject* e : scene.FindAllWithTag("Enemy"))
            if (Distance(e->Position2D(), hero->Position2D()) < 5) near.emplace_back(e, e->Position2D());
        std::vector<Vec2> last(near.size());
        int turns = 0, moves = 0;
        double moved = 0;
        for (int f = 0; f < 60; ++f) {
            engine.Frame(1 / 60.0f);
            for (size_t i = 0; i < near.size(); ++i) {
                if (!near[i].first) continue;
                const Vec2 now = near[i].first->Position2D(), step = now - near[i].second;
                // Opposed steps have a negative dot product: 0.01 right then 0.01 left gives
                // -0.0001 and counts, while tremors well under 0.001 don't.
                if (Dot(step, last[i]) < -1e-6f) ++turns;
                moves += step.LengthSquared() > 1e-8f;
                moved += step.Length();
                last[i] = step;
                near[i].second = now;
            }
        }
        // The floor of one avoids dividing by zero when nothing moved.
        std::printf("enemies %d, near the hero %zu, mean step %.4f, turn-backs per step %.3f, contacts %d\n",
                    EnemyMovement::AliveCount(), near.size(), moved / double(std::max(1, moves)),
                    double(turns) / double(std::max(1, moves)), PhysicsWorld::Find()->TouchingContactCount());
        // The margin of 100 allows for deaths while nothing is topped up.
        EXPECT_GE(EnemyMovement::AliveCount(), 4900);
        ASSERT_TRUE(Renderer::Get()->SavePng(path));
    }
    // The engine has left its scope by now, so its shutdown is quiet too.
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace hf
