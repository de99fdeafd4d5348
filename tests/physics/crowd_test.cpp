// The crowd: bodies marked `crowd` live beside Box2D and must answer as Box2D does. The same
// layout is played once with Box2D bodies and once with crowd bodies, and the contacts and
// searches compared; then what the crowd does on its own (parting, sliding, drag) and that a
// run is the same whatever the number of worker threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "physics/physics_fixture.h"
#include "platform/core/random.h"
#include "platform/physics/install_physics.h"

namespace hf {
namespace {

using test::ContactJournal;
using test::Walker;

constexpr int kHero = 3, kHorde = 6, kWeapon = 13;

// One scene, with its own engine, so the two kinds of body can be played one after the other.
struct Layout {
    std::vector<std::string> log;  // outlives the engine
    std::unique_ptr<Engine> engine;
    PhysicsWorld* physics = nullptr;
    bool crowd = false;

    explicit Layout(bool crowdBodies, PhysicsSettings settings = {}) : crowd(crowdBodies) {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>();
        InstallPhysics(*engine, settings);
        physics = PhysicsWorld::Find();
        engine->RegisterScene(0, "Crowd", [](Scene&) {});
        engine->LoadSceneNow(0);
    }
    ~Layout() {
        engine.reset();
        Log::SetQuiet(false);
    }
    Scene& scene() { return engine->ActiveScene(); }
    GameObject& Make(const std::string& name, Vec2 at, int layer) {
        GameObject& o = scene().CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0});
        o.SetLayer(layer);
        return o;
    }
    // An enemy as the templates make one: a dynamic body with drag and a solid circle.
    GameObject& Member(const std::string& name, Vec2 at, float radius = 0.3f, float mass = 1) {
        GameObject& o = Make(name, at, kHorde);
        auto& rb = o.Add<Rigidbody2D>();
        rb.gravityScale = 0;
        rb.fixedRotation = true;
        rb.linearDamping = 8;
        rb.mass = mass;
        rb.crowd = crowd;
        o.Add<CircleCollider2D>(radius);
        return o;
    }
    ContactJournal& Watch(GameObject& o) { return o.Add<ContactJournal>(&log, o.name); }
    // The journal lines since the last frame (a collider switched off in between ends its
    // contacts at once) and of this frame.
    std::vector<std::string> Frame() {
        engine->Frame(0.02f);
        std::vector<std::string> lines;
        lines.swap(log);
        return lines;
    }
};

// Runs the contact script and returns what every frame delivered.
std::vector<std::vector<std::string>> PlayContacts(bool crowd) {
    Layout l(crowd);
    // The hero: a kinematic solid circle, pressed on by one enemy that walks into it.
    GameObject& hero = l.Make("hero", {0, 0}, kHero);
    hero.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    hero.Add<CircleCollider2D>(0.35f);
    l.Watch(hero);
    GameObject& presser = l.Member("presser", {0.9f, 0});
    presser.Add<Walker>(Vec2{-0.02f, 0});
    l.Watch(presser);
    // A row of enemies apart from each other, and a blade (a trigger box without a body of its
    // own, as the sword makes it) sweeping along the row.
    std::vector<GameObject*> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(&l.Member("row" + std::to_string(i), {-1.5f + float(i), 3}));
        l.Watch(*row.back());
    }
    GameObject& blade = l.Make("blade", {-3.5f, 3}, kWeapon);
    blade.Add<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, true);
    blade.Add<Walker>(Vec2{0.05f, 0});
    l.Watch(blade);
    // Two enemies under a rallying cry that comes, stays a while and goes.
    GameObject& near = l.Member("near", {6, 6.4f});
    GameObject& side = l.Member("side", {6.5f, 6});
    l.Watch(near);
    l.Watch(side);

    std::vector<std::vector<std::string>> frames;
    GameObject* cry = nullptr;
    for (int f = 0; f < 140; ++f) {
        if (f == 10) {
            cry = &l.Make("cry", {6, 6}, kHorde);
            cry->Add<CircleCollider2D>(1.0f, Vec2{}, true);
            l.Watch(*cry);
        }
        if (f == 20) near.Get<Collider>()->SetEnabled(false);  // an enemy dies under the cry
        if (f == 30) l.scene().Destroy(*cry);
        if (f == 75) row[2]->Get<Collider>()->SetEnabled(false);  // dies under the blade
        if (f == 90) l.scene().Destroy(*row[3]);
        frames.push_back(l.Frame());
    }
    return frames;
}

int Rank(const std::string& line) {
    if (line.find(":exit:") != std::string::npos) return 0;
    if (line.find(":enter:") != std::string::npos) return 1;
    return 2;
}

TEST(Crowd, ContactsMatchBox2DsOnTheSameLayoutFrameByFrame) {
    const auto box2d = PlayContacts(false);
    const auto crowd = PlayContacts(true);
    ASSERT_EQ(box2d.size(), crowd.size());
    int lines = 0;
    for (size_t f = 0; f < box2d.size(); ++f) {
        auto a = box2d[f], b = crowd[f];
        lines += int(b.size());
        // Within a step exits come first, then enters, then stays (a destroyed object's exits
        // come at the end of the frame, for both).
        auto ranked = [](auto& x, auto& y) { return Rank(x) < Rank(y); };
        if (std::is_sorted(a.begin(), a.end(), ranked)) {
            EXPECT_TRUE(std::is_sorted(b.begin(), b.end(), ranked)) << f;
        }
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "frame " << f;
    }
    EXPECT_GT(lines, 200) << "the script makes contacts of every kind";
    const auto all = [&](const std::string& line) {
        for (auto& frame : crowd)
            if (std::count(frame.begin(), frame.end(), line)) return true;
        return false;
    };
    for (const char* line : {"hero:collide:presser", "presser:collide:hero", "blade:enter:row1", "row1:exit:blade",
                             "blade:exit:row2", "cry:exit:near", "side:exit:cry", "near:enter:cry"})
        EXPECT_TRUE(all(line)) << line;
}

// The names found by a table of searches over a scattered layout of both kinds of body.
std::vector<std::vector<std::string>> PlaySearches(bool crowd) {
    Layout l(crowd);
    Random rng(5);
    // Apart from each other, so that neither kind of body pushes any: a jittered lattice of the
    // small fry and, above it, a row of big bodies as mini-bosses are.
    for (int i = 0; i < 196; ++i) {
        Vec2 at{-9.1f + 1.4f * float(i % 14) + rng.Range(-0.15f, 0.15f),
                -9.1f + 1.4f * float(i / 14) + rng.Range(-0.15f, 0.15f)};
        GameObject& m = l.Member("m" + std::to_string(i), at, 0.25f + 0.05f * float(i % 3));
        if (i % 7 == 0) m.SetLayer(7);
    }
    for (int i = 0; i < 6; ++i) l.Member("big" + std::to_string(i), {-9 + 3.5f * float(i), 13}, 1.2f, 20);
    for (int i = 0; i < 20; ++i) {
        GameObject& pick = l.Make("p" + std::to_string(i), {float(i) - 10, 0.5f}, 9);
        pick.Add<CircleCollider2D>(0.3f, Vec2{}, true);
    }
    l.Frame();
    std::vector<std::vector<std::string>> out;
    const struct {
        Vec2 centre;
        float radius;
        LayerMask layers;
    } searches[] = {
        {{0, 0}, 3, kAllLayers},
        {{0, 0}, 3, LayerBit(kHorde)},
        {{4, -4}, 6, LayerBit(7)},
        {{-9, 9}, 1, kAllLayers},
        {{0, 0.5f}, 12, LayerBit(9) | LayerBit(kHorde)},
        {{30, 30}, 2, kAllLayers},
        {{-1.4f, -1.4f}, 0, kAllLayers},
        {{-2, 12}, 2.5f, LayerBit(kHorde)},
        {{0.7f, 0.7f}, 0.3f, kAllLayers},
    };
    std::vector<Collider*> reused;
    for (auto& s : searches) {
        std::vector<std::string> names;
        for (Collider* c : l.physics->OverlapCircle(s.centre, s.radius, s.layers)) names.push_back(c->Object().name);
        out.push_back(names);
        // The overload that keeps its list gives the same, whatever the list held before.
        l.physics->OverlapCircle(s.centre, s.radius, s.layers, reused);
        EXPECT_EQ(reused.size(), names.size());
    }
    return out;
}

TEST(Crowd, SearchesFindWhatBox2DFindsInTheSameOrder) {
    const auto box2d = PlaySearches(false);
    const auto crowd = PlaySearches(true);
    ASSERT_EQ(box2d.size(), crowd.size());
    for (size_t i = 0; i < box2d.size(); ++i) EXPECT_EQ(box2d[i], crowd[i]) << "search " << i;
    EXPECT_GT(crowd[4].size(), 20u);
    EXPECT_TRUE(crowd[5].empty());
    EXPECT_EQ(crowd[7].size(), 3u) << "three big bodies reach into it";
}

TEST(Crowd, ABodyMadeThisFrameIsFoundAtOnceAsBox2DFindsIt) {
    for (bool crowd : {false, true}) {
        Layout l(crowd);
        l.Frame();
        l.scene().BeginBuild();  // as a template is built: the crowd mark is set before the body is made
        l.Member("new", {3, 3}, 0.4f).transform.SetLocalScale({2, 2, 1});
        l.scene().EndBuild();
        std::vector<std::string> names;
        for (Collider* c : l.physics->OverlapCircle({3.7f, 3}, 0.05f)) names.push_back(c->Object().name);
        EXPECT_EQ(names, std::vector<std::string>{"new"}) << (crowd ? "crowd" : "Box2D") << ": scaled radius 0.8";
        EXPECT_EQ(l.physics->CrowdBodyCount(), crowd ? 1 : 0);
    }
}

TEST(Crowd, OverlappingBodiesPartTheLighterMoreAndAWalkIntoANeighbourSlidesAlongIt) {
    Layout l(true);
    GameObject& light = l.Member("light", {0, 0}, 0.3f, 1);
    GameObject& heavy = l.Member("heavy", {0.3f, 0}, 0.3f, 9);
    l.Frame();
    l.Frame();
    const float gap = Distance(light.Position2D(), heavy.Position2D());
    EXPECT_NEAR(gap, 0.6f, 0.02f) << "apart, touching";
    EXPECT_LT(light.Position2D().x, -0.2f) << "the light one moved most";
    EXPECT_GT(heavy.Position2D().x, 0.3f);
    EXPECT_LT(heavy.Position2D().x, 0.36f);

    // Walking straight into the neighbour keeps only the sideways part of the step.
    const Vec2 before = heavy.Position2D();
    for (int i = 0; i < 20; ++i) {
        light.SetPosition2D(light.Position2D() + Vec2{0.03f, 0.01f});
        l.Frame();
    }
    EXPECT_GE(Distance(light.Position2D(), heavy.Position2D()), 0.59f) << "no squeezing into it";
    EXPECT_LT(Distance(heavy.Position2D(), before), 0.05f) << "nor shoving it";
    EXPECT_GT(light.Position2D().y, 0.1f) << "slid along";
}

TEST(Crowd, ImpulsesAndDragGiveTheVelocitiesOfABox2DBody) {
    std::vector<Vec2> track[2];
    for (int crowd = 0; crowd < 2; ++crowd) {
        Layout l(crowd == 1);
        GameObject& e = l.Member("e", {0, 0}, 0.3f, 2);
        l.Frame();
        auto* rb = e.Get<Rigidbody2D>();
        rb->AddImpulse({6, 0});
        EXPECT_NEAR(rb->Velocity().x, 3, 1e-5) << "impulse / mass at once";
        for (int i = 0; i < 10; ++i) {
            if (i == 5) rb->AddForce({0, 100});
            l.Frame();
            track[crowd].push_back(rb->Velocity());
            track[crowd].push_back(e.Position2D());
        }
    }
    ASSERT_EQ(track[0].size(), track[1].size());
    for (size_t i = 0; i < track[0].size(); ++i) {
        EXPECT_NEAR(track[0][i].x, track[1][i].x, 1e-4) << i;
        EXPECT_NEAR(track[0][i].y, track[1][i].y, 1e-4) << i;
    }
}

// A packed crowd with pushes from a seeded source: every body ends where it ended with the
// other number of workers, to the bit.
std::vector<Vec2> PlayHorde(int workers) {
    PhysicsSettings settings;
    settings.crowdWorkers = workers;
    Layout l(true, settings);
    GameObject& hero = l.Make("hero", {0, 0}, kHero);
    hero.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    hero.Add<CircleCollider2D>(0.35f);
    Random rng(11);
    std::vector<GameObject*> horde;
    for (int i = 0; i < 3000; ++i) {
        float a = rng.Range(0.0f, 2 * kPi), r = rng.Range(1.0f, 30.0f);
        horde.push_back(&l.Member("e", {std::cos(a) * r, std::sin(a) * r}, i % 50 ? 0.3f : 0.9f, i % 50 ? 1 : 20));
        horde.back()->Add<Walker>(Vec2{-std::cos(a), -std::sin(a)} * 0.04f);
    }
    for (int f = 0; f < 40; ++f) {
        for (int k = 0; k < 40; ++k)
            horde[size_t(rng.Range(0, 2999))]->Get<Rigidbody2D>()->AddImpulse({rng.Range(-5.0f, 5.0f), 5});
        l.Frame();
    }
    EXPECT_EQ(l.physics->CrowdWorkers(), workers) << l.physics->CrowdBodyCount() << " " << l.physics->BodyCount();
    std::vector<Vec2> at;
    for (GameObject* e : horde) at.push_back(e->Position2D());
    return at;
}

TEST(Crowd, TheSameRunWithOneWorkerOrMany) {
    const auto alone = PlayHorde(0);
    const auto many = PlayHorde(5);
    ASSERT_EQ(alone.size(), many.size());
    size_t differ = 0;
    for (size_t i = 0; i < alone.size(); ++i) differ += !(alone[i] == many[i]);
    EXPECT_EQ(differ, 0u);
}

// The real level, armed hero and horde: the same seed gives the same run with any number of
// workers.
std::vector<float> PlayLevel(int workers) {
    Log::SetQuiet(true);
    std::vector<float> out;
    {
        EngineConfig config;
        config.seed = 42;
        Engine engine(config);
        PhysicsSettings settings;
        settings.crowdWorkers = workers;
        InstallPhysics(engine, settings);  // before the game's, which then finds it there
        Options options;
        options.headless = true;
        std::string error;
        InstallHeadless(engine, options, &error);
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
        engine.LoadSceneNow(2);
        engine.Frame(0.02f);
        GameObject* hero = engine.ActiveScene().FindWithTag("Player");
        auto* health = hero->Get<CharHealth>();
        health->MaxHealth = health->Health = 1e6f;
        for (int m = 0; m < 16; ++m) Spawner::Instance->MinutePassed();
        // More than one thread's worth of crowd, all around the hero.
        const auto& kinds = Spawner::Instance->tierEnemies[16];
        Random rng(3);
        for (int i = 0; i < 2300; ++i) {
            float a = rng.Range(0.0f, 2 * kPi), r = rng.Range(2.0f, 25.0f);
            engine.ActiveScene().Instantiate(kinds[size_t(rng.Range(0, int(kinds.size()) - 1))],
                                             {std::cos(a) * r, std::sin(a) * r, 0});
        }
        for (int f = 0; f < 240; ++f) engine.Frame(1 / 60.0f);
        out.push_back(float(EnemyMovement::AliveCount()));
        out.push_back(health->Health);
        for (GameObject* e : engine.ActiveScene().FindAllWithTag("Enemy")) {
            out.push_back(e->Position2D().x);
            out.push_back(e->Position2D().y);
        }
    }
    Log::SetQuiet(false);
    return out;
}

TEST(Crowd, ALevelPlaysTheSameWithOneWorkerOrMany) {
    const auto alone = PlayLevel(0);
    const auto many = PlayLevel(3);
    EXPECT_GT(alone.size(), 2000u) << "a horde came";
    EXPECT_EQ(alone, many);
}

}  // namespace
}  // namespace hf
