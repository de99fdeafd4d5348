// Cost of one frame of a real level under a full horde: level 2 at tier 19, the hero with its
// HUD standing in a crowd of N live enemies of the late tiers' kinds (commanders, assassins and
// cyclopes among them), kept at N as the run goes on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace hf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 2;
constexpr int kMinuteOfTier19 = 18;

// The kinds of tiers 16 to 19, with the last mini-bosses about as often as the spawner sends them
// (a group of three every 25 s against three enemies a second), so every special kind is there.
std::vector<std::string> LateKinds(const Spawner& spawner) {
    std::vector<std::string> kinds;
    for (int copy = 0; copy < 12; ++copy)
        for (int tier = 16; tier <= 19; ++tier)
            for (const std::string& k : spawner.tierEnemies[size_t(tier - 1)]) kinds.push_back(k);
    for (const std::string& k : spawner.miniBossesTier[4]) kinds.push_back(k);
    return kinds;
}

// Brings the crowd up to `wanted`, at most `perFrame` at a time: a horde arrives over time, so its
// commanders and cyclopes do not all cry and throw in the same frame.
void TopUp(Scene& scene, Vec2 hero, const std::vector<std::string>& kinds, int wanted, int perFrame, Random& rng) {
    for (int i = EnemyMovement::AliveCount(); i < wanted && perFrame-- > 0; ++i) {
        float angle = rng.Range(0.0f, 2 * kPi);
        float radius = rng.Range(2.0f, 24.0f);
        Vec2 at = hero + Vec2{std::cos(angle), std::sin(angle)} * radius;
        scene.Instantiate(kinds[size_t(rng.Range(0, int(kinds.size()) - 1))], {at.x, at.y, 0});
    }
}

void BM_LevelFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    {
        EngineConfig config;
        config.seed = 19;
        Engine engine(config);
        Options options;
        options.headless = true;
        std::string error;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
        engine.LoadSceneNow(kLevel);
        engine.Frame(kFrame);

        Scene& scene = engine.ActiveScene();
        GameObject* hero = scene.FindWithTag("Player");
        auto* health = hero->Get<CharHealth>();
        health->MaxHealth = health->Health = 1e12f;  // stands in the crowd for the whole measurement
        Spawner* spawner = Spawner::Instance;
        for (int m = 0; m < kMinuteOfTier19; ++m) spawner->MinutePassed();
        std::vector<std::string> kinds = LateKinds(*spawner);
        const int wanted = int(state.range(0));
        Random rng(7);

        // Let the crowd close in first: the packed horde around the hero is the costly case.
        for (int f = 0; f < 600; ++f) {
            TopUp(scene, hero->Position2D(), kinds, wanted, wanted / 400 + 1, rng);
            engine.Frame(kFrame);
        }
        std::vector<double> frameMs;
        for (auto _ : state) {
            state.PauseTiming();
            TopUp(scene, hero->Position2D(), kinds, wanted, wanted, rng);
            state.ResumeTiming();
            auto start = std::chrono::steady_clock::now();
            engine.Frame(kFrame);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(frameMs.begin(), frameMs.end());
        if (!frameMs.empty()) state.counters["median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["enemies"] = double(EnemyMovement::AliveCount());
        state.counters["tier"] = double(spawner->currentTier);
        if (auto* physics = PhysicsWorld::Find()) {
            state.counters["bodies"] = physics->BodyCount();
            state.counters["contacts"] = physics->TouchingContactCount();
        }
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrame)->Arg(250)->Arg(1000)->Arg(1500)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace hf
