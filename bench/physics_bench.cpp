// The horde: N enemies that chase the hero by setting their position, each with a solid box on
// a dynamic body, against the same bodies and motion on a bare Box2D world. The difference is
// what the engine costs on top of Box2D.
//
// BM_HordePacked is the game's own case: circles as the enemy templates make them (radius, drag)
// packed tight around a kinematic hero from the first frame, as Box2D bodies and as the crowd.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/install_physics.h"
#include "platform/physics/physics.h"

namespace hf {
namespace {

constexpr float kFrame = 0.02f;     // one physics step per frame
constexpr float kSpeed = 1.5f;      // world units per second
constexpr float kEnemySize = 0.8f;  // box side
constexpr float kDensity = 0.5f;    // enemies per square unit at the start
constexpr int kWarmUpFrames = 50;   // the horde closes in before the clock runs
constexpr int kTimedFrames = 100;

// `n` enemies scattered evenly over a ring from `inner` outward at `density` per square unit,
// the same on every run of a seed.
std::vector<Vec2> RingLayout(int n, float inner, float density, unsigned seed) {
    std::mt19937 rng(seed);
    const float outer = std::sqrt(float(n) / (kPi * density) + inner * inner);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Vec2> at;
    for (int i = 0; i < n; ++i) {
        float r = std::sqrt(inner * inner + unit(rng) * (outer * outer - inner * inner));
        float a = unit(rng) * 2 * kPi;
        at.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return at;
}

// Enemies start scattered over a ring around the hero.
std::vector<Vec2> HordeLayout(int n) { return RingLayout(n, 4, kDensity, 1234); }

size_t HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// ---- the bare Box2D world ----------------------------------------------------------------

struct RawHorde {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2Body* hero = nullptr;
    std::vector<b2Body*> enemies;

    b2Body* AddBox(Vec2 at, float side) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(at.x, at.y);
        def.fixedRotation = true;
        def.gravityScale = 0;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(side / 2, side / 2);
        body->CreateFixture(&box, 1 / (side * side));  // mass 1, as the engine's Rigidbody2D sets
        return body;
    }
    explicit RawHorde(int n) {
        world->SetAllowSleeping(false);  // as the engine's world
        hero = AddBox({0, 0}, 1);
        for (Vec2 at : HordeLayout(n)) enemies.push_back(AddBox(at, kEnemySize));
    }
    void Frame() {
        const b2Vec2 h = hero->GetPosition();
        for (b2Body* e : enemies) {
            const b2Vec2 p = e->GetPosition();
            Vec2 next = MoveTowards({p.x, p.y}, {h.x, h.y}, kSpeed * kFrame);
            e->SetTransform({next.x, next.y}, e->GetAngle());
        }
        world->Step(kFrame, 8, 3);
    }
};

void BM_RawBox2D(benchmark::State& state) {
    const int n = int(state.range(0));
    const size_t before = HeapInUse();
    RawHorde horde(n);
    horde.Frame();
    state.counters["box2d_bytes_per_body"] = double(HeapInUse() - before) / n;
    for (int i = 1; i < kWarmUpFrames; ++i) horde.Frame();
    for (auto _ : state) horde.Frame();
    int touching = 0;
    for (b2Contact* c = horde.world->GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    state.counters["touching"] = touching;
}

// ---- the same horde in the engine --------------------------------------------------------

// What an enemy does each frame that matters here: chase by position, hurt on touch.
struct Chaser : Component {
    Handle<GameObject> hero;
    int hits = 0;
    void Tick(float dt) override {
        if (!hero) return;
        SetPosition2D(MoveTowards(Position2D(), hero->Position2D(), kSpeed * dt));
    }
    void OnCollisionStay(Collider& other) override {
        if (other.Object().HasTag("Player")) ++hits;
    }
};

void BuildHorde(Scene& s, int n) {
    GameObject& hero = s.CreateObject("Hero");
    hero.tag = "Player";
    hero.SetLayer(3);
    hero.Add<Rigidbody2D>().gravityScale = 0;
    hero.Add<BoxCollider2D>(Vec2{1, 1});
    hero.Get<Rigidbody2D>()->fixedRotation = true;
    for (Vec2 at : HordeLayout(n)) {
        GameObject& e = s.CreateObject("Enemy");
        e.tag = "Enemy";
        e.SetLayer(6);
        e.transform.SetPosition({at.x, at.y, 0});
        auto& rb = e.Add<Rigidbody2D>();
        rb.gravityScale = 0;
        rb.fixedRotation = true;
        e.Add<BoxCollider2D>(Vec2{kEnemySize, kEnemySize});
        e.Add<Chaser>().hero = &hero;
    }
}

void BM_Horde(benchmark::State& state) {
    const int n = int(state.range(0));
    Log::SetQuiet(true);
    size_t box2dBytes = 0;
    {
        const size_t before = HeapInUse();
        RawHorde raw(n);
        raw.Frame();
        box2dBytes = HeapInUse() - before;
    }
    const size_t before = HeapInUse();
    Engine engine;
    InstallPhysics(engine);
    engine.RegisterScene(0, "Horde", [n](Scene& s) { BuildHorde(s, n); });
    engine.LoadSceneNow(0);
    engine.Frame(kFrame);
    // Engine side: objects, components, the physics bridge; Box2D's own share taken off.
    state.counters["engine_bytes_per_enemy"] = (double(HeapInUse() - before) - double(box2dBytes)) / n;
    for (int i = 1; i < kWarmUpFrames; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    state.counters["touching"] = PhysicsWorld::Find()->TouchingContactCount();
}

// ---- the packed horde, as in the game ----------------------------------------------------

constexpr float kEnemyRadius = 0.3f;  // a small enemy's circle (30 % of a 16-pixel sprite)
constexpr float kHeroRadius = 0.35f;
constexpr float kPackedDensity = 2.0f;  // about as tight as circles of that size pack

std::vector<Vec2> PackedLayout(int n) { return RingLayout(n, 1, kPackedDensity, 4321); }

struct ToucherCount : Component {
    int touches = 0;
    void OnCollisionStay(Collider& other) override { ++touches; }
};

void BuildPackedHorde(Scene& s, int n, bool crowd) {
    GameObject& hero = s.CreateObject("Hero");
    hero.tag = "Player";
    hero.SetLayer(3);
    hero.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    hero.Add<CircleCollider2D>(kHeroRadius);
    hero.Add<ToucherCount>();
    for (Vec2 at : PackedLayout(n)) {
        GameObject& e = s.CreateObject("Enemy");
        e.tag = "Enemy";
        e.SetLayer(6);
        e.transform.SetPosition({at.x, at.y, 0});
        auto& rb = e.Add<Rigidbody2D>();
        rb.gravityScale = 0;
        rb.fixedRotation = true;
        rb.linearDamping = 8;
        rb.crowd = crowd;
        e.Add<CircleCollider2D>(kEnemyRadius);
        e.Add<Chaser>().hero = &hero;
    }
}

void BM_HordePacked(benchmark::State& state) {
    const int n = int(state.range(0));
    const bool crowd = state.range(1) != 0;
    Log::SetQuiet(true);
    Engine engine;
    InstallPhysics(engine);
    engine.RegisterScene(0, "Horde", [n, crowd](Scene& s) { BuildPackedHorde(s, n, crowd); });
    engine.LoadSceneNow(0);
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    state.counters["touching"] = PhysicsWorld::Find()->TouchingContactCount();
    state.counters["hero_touches"] = engine.ActiveScene().FindComponent<ToucherCount>()->touches;
    Log::SetQuiet(false);
}

// A fixed number of frames from the same start, so both see the same crowding.
BENCHMARK(BM_Horde)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
// Second argument: 0 Box2D bodies, 1 crowd bodies.
BENCHMARK(BM_HordePacked)
    ->ArgsProduct({{1000, 5000, 10000}, {0, 1}})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RawBox2D)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hf
