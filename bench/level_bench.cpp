// Cost of one live frame of a real level under a full horde: level 2 at tier 19, the hero with
// its sword (or an evolved arsenal) and HUD standing in a crowd of N live enemies of the late tiers' kinds (commanders,
// assassins and cyclopes among them), kept at N as the run goes on. Every timed frame runs at
// time scale 1 (the hero never levels and no chest drops, so no offer screen pauses the game)
// and builds the draw list as a windowed frame does before drawing it.
//
// Counters: `enemies` alive, `contacts` touching at the end (the physics world's count: Box2D's
// touching contacts and the crowd's touching pairs), `move` the mean distance an enemy moved
// per frame (a frozen frame shows as 0), `replaced` the enemies made per frame to keep N (the
// kills of the frame before), `items` in the last frame's draw list, `median_ms` and `p99_ms`
// of the timed frames.
//
// BM_Minute19To20 plays the last minute before the boss with a hero who has no weapon and walks
// away from the horde. A hero who never killed would meet at minute 19 everything the spawner
// sent so far: that horde (each tier's waves at its rate, in its kinds) is put behind the hero
// at the start, and nothing dies, so the crowd grows from there as the spawner sends more.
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
#include "hero/game_ids.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "progression/weapon_controller.h"

namespace hf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 2;
constexpr int kMinuteOfTier19 = 18;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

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
// commanders and cyclopes do not all cry and throw in the same frame. No enemy drops a chest,
// whose screen would pause the game. Returns how many it made.
int TopUp(Scene& scene, Vec2 hero, const std::vector<std::string>& kinds, int wanted, int perFrame, Random& rng) {
    int made = 0;
    for (int i = EnemyMovement::AliveCount(); i < wanted && perFrame-- > 0; ++i) {
        float angle = rng.Range(0.0f, 2 * kPi);
        float radius = rng.Range(2.0f, 24.0f);
        Vec2 at = hero + Vec2{std::cos(angle), std::sin(angle)} * radius;
        GameObject* e = scene.Instantiate(kinds[size_t(rng.Range(0, int(kinds.size()) - 1))], {at.x, at.y, 0});
        if (auto* m = e ? e->Get<EnemyMovement>() : nullptr) m->dropChest = false;
        made += e != nullptr;
    }
    return made;
}

// A level as the game builds it, headless, with the spawner at the given minute and a hero that
// neither dies nor levels up.
struct Level {
    Engine engine{Config()};
    GameObject* hero = nullptr;
    Spawner* spawner = nullptr;
    DrawList list;

    static EngineConfig Config() {
        EngineConfig config;
        config.seed = 19;
        return config;
    }
    Level(int heroNumber, int minutes) {
        Options options;
        options.headless = true;
        std::string error;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", heroNumber);
        engine.LoadSceneNow(kLevel);
        engine.Frame(kFrame);
        hero = engine.ActiveScene().FindWithTag("Player");
        auto* health = hero->Get<CharHealth>();
        health->MaxHealth = health->Health = 1e12f;
        health->maxExperience = 1e30f;
        spawner = Spawner::Instance;
        for (int m = 0; m < minutes; ++m) spawner->MinutePassed();
    }
    // One frame as a windowed game runs it, up to the draw calls.
    void Frame() {
        engine.Frame(kFrame);
        if (Renderer* r = Renderer::Get()) r->BuildFrame(list);
    }
};

// Where every live enemy stands, to measure how far the horde moved.
struct Positions {
    std::vector<std::pair<Handle<GameObject>, Vec2>> at;
    void Take(Scene& scene) {
        at.clear();
        for (GameObject* e : scene.FindAllWithTag("Enemy")) at.emplace_back(Handle<GameObject>(e), e->Position2D());
    }
    // Sum of the distances moved by the enemies still there, and how many they are.
    std::pair<double, int> MovedSince() const {
        double sum = 0;
        int n = 0;
        for (auto& [e, p] : at)
            if (e && !e->IsDestroying()) sum += Distance(e->Position2D(), p), ++n;
        return {sum, n};
    }
};

// Which weapons the hero carries in a timed frame.
enum class Arsenal { Sword, SwordAndFirstThreeEvolved, AllEvolved };

// Takes each weapon of the arsenal through every level to its evolved form, as offers and chests
// would over a run (the sword is Dovizaz's start and stays as it is unless all are asked for).
void Arm(GameObject& hero, Arsenal arsenal) {
    if (arsenal == Arsenal::Sword) return;
    for (WeaponController* w : hero.GetAll<WeaponController>()) {
        const bool firstThree = w->weaponId == ids::kChainedAxes || w->weaponId == ids::kFireStaff ||
                                w->weaponId == ids::kBow;
        if (arsenal == Arsenal::SwordAndFirstThreeEvolved && !firstThree) continue;
        for (int i = 0; i < 8 && !w->isEvolved; ++i) w->Upgrade();
    }
}

void LevelFrame(benchmark::State& state, Arsenal arsenal) {
    Log::SetQuiet(true);
    {
        Level level(1, kMinuteOfTier19);
        Arm(*level.hero, arsenal);
        Scene& scene = level.engine.ActiveScene();
        std::vector<std::string> kinds = LateKinds(*level.spawner);
        const int wanted = int(state.range(0));
        Random rng(7);

        // Let the crowd close in first: the packed horde around the hero is the costly case.
        for (int f = 0; f < 600; ++f) {
            TopUp(scene, level.hero->Position2D(), kinds, wanted, wanted / 400 + 1, rng);
            level.Frame();
        }
        std::vector<double> frameMs;
        Positions before;
        double moved = 0;
        int samples = 0;
        int replaced = 0;
        for (auto _ : state) {
            state.PauseTiming();
            replaced += TopUp(scene, level.hero->Position2D(), kinds, wanted, wanted, rng);
            before.Take(scene);
            state.ResumeTiming();
            auto start = Clock::now();
            level.Frame();
            frameMs.push_back(Ms(start));
            state.PauseTiming();
            auto [sum, n] = before.MovedSince();
            moved += sum, samples += n;
            if (Time().timeScale != 1) {
                state.SkipWithError("the game paused during a timed frame");
                break;
            }
            state.ResumeTiming();
        }
        state.counters["median_ms"] = Percentile(frameMs, 0.5);
        state.counters["p99_ms"] = Percentile(frameMs, 0.99);
        state.counters["enemies"] = double(EnemyMovement::AliveCount());
        state.counters["move"] = samples ? moved / samples : 0;
        state.counters["replaced"] = double(replaced) / double(std::max<size_t>(1, frameMs.size()));
        state.counters["tier"] = double(level.spawner->currentTier);
        state.counters["items"] = double(level.list.Size());
        if (auto* physics = PhysicsWorld::Find()) state.counters["contacts"] = physics->TouchingContactCount();
    }
    Log::SetQuiet(false);
}

void BM_LevelFrame(benchmark::State& state) { LevelFrame(state, Arsenal::Sword); }
// The same frame with the bow, the chained axes and the fire staff evolved beside the sword.
void BM_LevelFrameFirstThreeEvolved(benchmark::State& state) {
    LevelFrame(state, Arsenal::SwordAndFirstThreeEvolved);
}
// Every weapon of the game evolved (the ring, heart and globe at their last level).
void BM_LevelFrameAllEvolved(benchmark::State& state) { LevelFrame(state, Arsenal::AllEvolved); }

// A fixed number of frames per repetition, so the warm-up runs once per repetition.
BENCHMARK(BM_LevelFrameFirstThreeEvolved)->Arg(1000)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrameAllEvolved)->Arg(1000)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Minute19To20(benchmark::State& state) {
    Log::SetQuiet(true);
    {
        Level level(0, 19);  // hero 0 starts without a weapon
        Scene& scene = level.engine.ActiveScene();
        Random rng(19);
        for (int tier = 1; tier <= 19; ++tier) {
            const SpawnRates& rates = level.spawner->tierTable[size_t(tier - 1)];
            const auto& kinds = level.spawner->tierEnemies[size_t(tier - 1)];
            const int sent = int(60 / std::max(rates.enemySpawnTimeSet, 0.1f)) * rates.spawnCount;
            for (int i = 0; i < sent && !kinds.empty(); ++i) {
                Vec2 at{rng.Range(-70.0f, -8.0f), rng.Range(-35.0f, 35.0f)};
                GameObject* e = scene.Instantiate(kinds[size_t(rng.Range(0, int(kinds.size()) - 1))], {at.x, at.y, 0});
                if (auto* m = e ? e->Get<EnemyMovement>() : nullptr) m->dropChest = false;
            }
        }
        const int atStart = EnemyMovement::AliveCount();
        std::vector<double> frameMs;
        int most = 0;
        for (auto _ : state) {
            // Walks away at full speed, faster than any enemy; the horde follows behind.
            InputSystem::Get()->SetGamepadStick({1, 0.25f});
            for (int f = 0; f < 60 * 60 && level.spawner->minutes < Spawner::kBossMinute; ++f) {
                auto start = Clock::now();
                level.Frame();
                frameMs.push_back(Ms(start));
                most = std::max(most, EnemyMovement::AliveCount());
                if (Time().timeScale != 1) {
                    state.SkipWithError("the game paused");
                    break;
                }
            }
        }
        state.counters["frames"] = double(frameMs.size());
        state.counters["median_ms"] = Percentile(frameMs, 0.5);
        state.counters["p99_ms"] = Percentile(frameMs, 0.99);
        state.counters["max_ms"] = Percentile(frameMs, 1);
        state.counters["enemies_start"] = atStart;
        state.counters["enemies_max"] = most;
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_Minute19To20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hf
