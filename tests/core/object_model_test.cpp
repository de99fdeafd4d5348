/*
 * Pins down the rules of scenes, objects and components: which hook runs when, when a destroy or
 * scene load takes effect, and what lookups and handles return afterwards. Most tests put Journal
 * components on objects, advance the engine with Step and compare the list of hooks with the exact
 * order expected. The list is usually cleared just before the step of interest, so that it holds
 * only that step's hooks. Engine modules, fixed physics steps and the random generator are checked
 * at the end.
 */
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/debug_assert.h"
#include "platform/core/engine.h"
#include "platform/core/engine_module.h"
#include "support/test_engine.h"

namespace hf {
namespace {

using test::EngineTest;

// Records every hook it receives into a shared journal.
struct Journal : Component {
    // Borrowed, not owned: the list must outlive the component, because OnDestroy still writes to
    // it.
    std::vector<std::string>* log = nullptr;
    std::string id;
    Journal(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    // An entry reads like "a:tick", so components sharing one list can be told apart.
    void Note(const char* what) { log->push_back(id + ":" + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void Tick(float) override { Note("tick"); }
    void LateTick(float) override { Note("late"); }
    void PhysicsTick(float) override { Note("physics"); }
    void OnDestroy() override { Note("destroy"); }
};

// Creates a new journaled object during its first tick.
struct Spawner : Journal {
    using Journal::Journal;
    bool spawned = false;
    void Tick(float dt) override {
        // Noted before the child is made, which fixes the order "a:tick", then "new:create".
        Journal::Tick(dt);
        if (spawned) return;
        spawned = true;
        // Adds to the scene while the scene is ticking its components, the case in which a
        // careless loop would break or tick the child too early.
        GetScene().CreateObject("child").Add<Journal>(log, "new");
    }
};

TEST_F(EngineTest, HooksRunInOrderAndObjectsMadeDuringAFrameStartNextFrame) {
    // This list belongs to the fixture. A local one would be gone before the fixture is torn down,
    // when objects still in the scene could write to it.
    auto& log = journal;
    GameObject& o = scene().CreateObject("a");
    o.Add<Spawner>(&log, "a");
    // Both hooks run inside Add, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));

    log.clear();
    Step(1, 0.02f);  // one physics step, then start, tick, late
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:tick", "new:create", "new:enable", "a:late"}))
        << "physics ticks come only after the first frame hook, so the very first frame has none";

    log.clear();
    Step(1, 0.02f);
    // The physics step comes before "new" has started, so only "a" gets one. From here on "new"
    // takes part in the frame, after "a".
    EXPECT_EQ(log, (std::vector<std::string>{"a:physics", "new:start", "a:tick", "new:tick", "a:late", "new:late"}));
}

TEST_F(EngineTest, TemplatesRunCreationHooksAfterTheWholeObjectIsBuilt) {
    auto& log = journal;
    // The builder only puts the object together; creation hooks wait until it returns. A
    // component's OnCreate can therefore find children that were added after it.
    engine.templates.Register("Pair", [&](GameObject& root) {
        root.Add<Journal>(&log, "root");
        GameObject& child = root.GetScene().CreateObject("Child", &root);
        child.transform.SetLocalPosition({1, 0, 0});
        child.Add<Journal>(&log, "child");
        EXPECT_TRUE(log.empty()) << "no hook may run while the template is being built";
    });
    GameObject& parent = scene().CreateObject("Parent");
    parent.transform.SetPosition({10, 0, 0});
    GameObject* made = scene().Instantiate("Pair", {5, 5, 0}, Quat::Euler(0, 0, 90), &parent);
    ASSERT_NE(made, nullptr);
    // The order goes object by object: the root gets both its hooks before the child gets its
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"root:create", "root:enable", "child:create", "child:enable"}));
    EXPECT_EQ(made->transform.Parent(), &parent);
    // The position given to Instantiate is in world space: the parent at x = 10 does not shift it.
    EXPECT_NEAR(made->Position2D().x, 5, 1e-5);
    EXPECT_NEAR(made->Position2D().y, 5, 1e-5);
    Vec2 childPos = made->Find("Child")->Position2D();  // rotated a quarter turn
    EXPECT_NEAR(childPos.x, 5, 1e-5);
    // The child's local offset (1, 0) turns into (0, 1) under 90 degrees, and 5 + 1 gives 6.
    EXPECT_NEAR(childPos.y, 6, 1e-5);
    WiringCheckCapture unknownName;  // the fallback is what this line tests
    EXPECT_EQ(scene().Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(EngineTest, HandlesReadEmptyOnceTheObjectIsGone) {
    GameObject& o = scene().CreateObject("victim");
    auto& j = o.Add<Journal>(new std::vector<std::string>, "v");
    // Takes over the list made in the line above, since Journal does not free it. The object is
    // gone after the Step below, so the list outlives its last use.
    std::unique_ptr<std::vector<std::string>> owned(j.log);
    Handle<GameObject> ho(o);
    Handle<Journal> hj(j);
    // A handle to the base type made from another handle must empty together with it.
    Handle<Component> hbase = hj;

    scene().Destroy(o);
    EXPECT_TRUE(ho) << "a plain destroy takes effect at the end of the frame";
    // Code that runs later in the same frame can already tell that the object is on its way out.
    EXPECT_TRUE(o.IsDestroying());
    Step();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hj);
    EXPECT_FALSE(hbase);
    EXPECT_EQ(hj.Get(), nullptr);

    GameObject& now = scene().CreateObject("now");
    Handle<GameObject> hn(now);
    scene().DestroyNow(now);
    EXPECT_FALSE(hn) << "destroy now empties handles at once";
}

// Get<T> keeps its answers; they must follow every component that comes or goes.
TEST_F(EngineTest, GetFollowsComponentsAddedRemovedAndDestroyed) {
    struct Other : Component {};
    struct Watcher : Component {
        // Points to a variable of the test, because the watcher itself is gone by the time the
        // result is checked.
        Journal** seen = nullptr;
        void OnDestroy() override { *seen = Object().Get<Journal>(); }
    };
    GameObject& o = scene().CreateObject("o");
    std::vector<std::string> log;
    // Asking before anything is added makes the lookup remember nullptr, which the next Add must
    // undo.
    EXPECT_EQ(o.Get<Journal>(), nullptr);
    EXPECT_EQ(o.Get<Component>(), nullptr);
    Journal& j = o.Add<Journal>(&log, "j");
    EXPECT_EQ(o.Get<Journal>(), &j) << "an answer of nullptr is forgotten when a component comes";
    EXPECT_EQ(o.Get<Component>(), &j) << "a base type finds the derived component";
    Other& other = o.Add<Other>();
    EXPECT_EQ(o.Get<Other>(), &other);
    EXPECT_EQ(o.Get<Journal>(), &j);

    // The lookup forgets the component at once, but the removal itself is carried out by the Step
    // below; j must not be used after that.
    o.RemoveComponent(j);
    EXPECT_EQ(o.Get<Journal>(), nullptr) << "a removed component is gone at once";
    EXPECT_EQ(o.Get<Component>(), &other);
    Step();
    EXPECT_EQ(o.Get<Other>(), &other) << "still found after the removal is carried out";

    // While an object is destroyed, each component reads the ones not yet destroyed.
    GameObject& d = scene().CreateObject("d");
    // An address that no component can have: it shows whether OnDestroy wrote anything, even if it
    // wrote nullptr. It is only compared, never followed.
    Journal* seen = reinterpret_cast<Journal*>(1);
    Watcher& w = d.Add<Watcher>();
    w.seen = &seen;
    // Added after the watcher on purpose: components are destroyed in the order they were added,
    // so this one still exists when the watcher looks for it.
    Journal& later = d.Add<Journal>(&log, "later");
    EXPECT_EQ(d.Get<Journal>(), &later);
    scene().DestroyNow(d);
    EXPECT_EQ(seen, &later);
    EXPECT_EQ(d.Get<Journal>(), nullptr);
}

TEST_F(EngineTest, DelayedDestroyUsesScaledTimeAndDestroysChildren) {
    GameObject& o = scene().CreateObject("timed");
    GameObject& child = scene().CreateObject("child", &o);
    Handle<GameObject> ho(o), hc(child);
    scene().Destroy(o, 0.5f);
    Step(24, 0.02f);  // 0.48 s
    EXPECT_TRUE(ho);
    engine.time.timeScale = 0;
    // 2 s of real time pass here, but at time scale 0 none of it counts towards the delay.
    Step(100, 0.02f);
    EXPECT_TRUE(ho) << "a paused game does not run delayed destroys";
    engine.time.timeScale = 1;
    // This step brings the scaled time from 0.48 s to the 0.5 s asked for.
    Step(1, 0.02f);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(EngineTest, DestroyInsideOnDestroyAndDestroyedObjectsStopTicking) {
    auto& log = journal;
    struct Chain : Journal {
        using Journal::Journal;
        // A handle rather than a pointer, so that the test in OnDestroy is false if the other
        // object went first.
        Handle<GameObject> next;
        void OnDestroy() override {
            Journal::OnDestroy();
            if (next) GetScene().Destroy(*next);
        }
    };
    GameObject& a = scene().CreateObject("a");
    GameObject& b = scene().CreateObject("b");
    a.Add<Chain>(&log, "a").next = &b;
    b.Add<Journal>(&log, "b");
    // Lets both objects start, so that the steps below show only the destruction.
    Step();
    scene().Destroy(a);
    log.clear();
    // The second destroy is asked for while the first is being carried out, and still takes effect
    // in this same frame.
    Step();
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_NE(std::find(log.begin(), log.end(), "b:destroy"), log.end());
    log.clear();
    // A further frame must bring no hook at all, neither a tick nor a second destroy.
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(EngineTest, DeactivationDisablesTheSubtreeAndReactivationResumes) {
    auto& log = journal;
    GameObject& parent = scene().CreateObject("p");
    GameObject& child = scene().CreateObject("c", &parent);
    child.Add<Journal>(&log, "c");
    Step();
    log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent, and so comes back
    // when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    Step();
    // Coming back is not a new beginning: there is an enable, but no second create or start.
    EXPECT_EQ(log, (std::vector<std::string>{"c:enable", "c:physics", "c:tick", "c:late"}));
}

TEST_F(EngineTest, ObjectsCreatedInactiveAreCreatedOnFirstActivation) {
    auto& log = journal;
    GameObject& o = scene().CreateObject("panel");
    // Must come before Add, which on an active object runs create and enable at once.
    o.SetActive(false);
    o.Add<Journal>(&log, "panel");
    Step();
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    // The hooks held back run inside SetActive, without waiting for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:create", "panel:enable"}));
}

TEST_F(EngineTest, FindsByTagNameAndPath) {
    GameObject& hero = scene().CreateObject("Hero");
    hero.tag = "Player";
    GameObject& acc = scene().CreateObject("Accessories", &hero);
    GameObject& rune = scene().CreateObject("Rune", &acc);
    EXPECT_EQ(scene().FindWithTag("Player"), &hero);
    // A path through the scene begins with the name of the root object; one through an object, as
    // in the next line, leaves that object out.
    EXPECT_EQ(scene().Find("Hero/Accessories/Rune"), &rune);
    EXPECT_EQ(hero.Find("Accessories/Rune"), &rune);
    EXPECT_EQ(hero.Child("Accessories"), &acc);
    EXPECT_EQ(hero.Find("Accessories/Missing"), nullptr);
    // A single name is found at any depth, not only among roots.
    EXPECT_EQ(scene().Find("Rune"), &rune);
    hero.SetActive(false);
    EXPECT_EQ(scene().FindWithTag("Player"), nullptr) << "inactive objects are not found";
}

TEST_F(EngineTest, SceneLoadEndsEveryObjectOfTheOldScene) {
    auto& log = journal;
    engine.RegisterScene(3, "Level", [&](Scene& s) { s.CreateObject("x").Add<Journal>(&log, "x"); });
    Handle<GameObject> old(scene().CreateObject("old"));
    // Objects carry the tag "Untagged" until given another, and "old" is the only one in the
    // scene, so this finds it.
    scene().FindWithTag("Untagged")->Add<Journal>(&log, "old");
    engine.LoadScene(3);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0) << "a load happens at the end of the frame";
    log.clear();
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(engine.ActiveSceneIndex(), 3);
    // The old scene plays its last frame to the end, and its objects are disabled and destroyed
    // before the first object of the new scene is created.
    EXPECT_EQ(log, (std::vector<std::string>{"old:start", "old:tick", "old:late", "old:disable", "old:destroy",
                                             "x:create", "x:enable"}));

    // A background load takes one frame more than LoadScene: the first Step only marks it as
    // loading, the second switches.
    engine.LoadSceneInBackground(0);
    Step();
    EXPECT_EQ(engine.ActiveSceneIndex(), 3) << "the loading frame still shows the old scene";
    EXPECT_TRUE(engine.IsLoadingScene());
    Step();
    EXPECT_EQ(engine.ActiveSceneIndex(), 0);
    EXPECT_FALSE(engine.IsLoadingScene());
}

// A scene loaded at the end of a frame has had no first frame yet (its texts and counts are
// unset): that frame is not drawn, the window keeps the last picture.
TEST_F(EngineTest, TheFrameThatLoadsASceneIsNotDrawn) {
    // Counts the pictures the engine draws, as Draw is called once for each.
    struct DrawCounter : EngineModule {
        int draws = 0;
        void Draw() override { ++draws; }
    };
    auto& counter = engine.AddModule(std::make_unique<DrawCounter>());
    engine.RegisterScene(3, "Level", [](Scene&) {});
    Step();
    EXPECT_EQ(counter.draws, 1);
    engine.LoadScene(3);
    Step();
    EXPECT_EQ(counter.draws, 1) << "the new scene's first picture waits for its first frame";
    // The first frame in the new scene is drawn as usual, so just one picture was skipped.
    Step();
    EXPECT_EQ(counter.draws, 2);
}

TEST_F(EngineTest, PhysicsRunsAtFixedStepsOfScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void PhysicsTick(float dt) override {
            // Checked on every step, so a frame of another length can never pass its own time on
            // to physics.
            EXPECT_FLOAT_EQ(dt, 0.02f);
            ++steps;
        }
    };
    auto& c = scene().CreateObject("c").Add<Counter>();
    // The first frame has no physics step, so it is spent here and not counted.
    Step(1);  // starts
    c.steps = 0;
    Step(50, 0.02f);
    EXPECT_EQ(c.steps, 50);
    c.steps = 0;
    // A frame of 16.7 ms is shorter than a step of 20 ms, so ten of the sixty frames have no step,
    // and one second still makes fifty.
    Step(60, 1.0f / 60.0f);  // one second at 60 frames
    EXPECT_EQ(c.steps, 50);
    engine.time.timeScale = 0;
    c.steps = 0;
    Step(30, 0.02f);
    EXPECT_EQ(c.steps, 0);
}

// Both are empty; the type alone is what FindModule looks for.
struct FirstModule : EngineModule {};
struct SecondModule : EngineModule {};

// The lookup keeps its answers: a module added later is still found, and an engine made in the
// same place as an old one never sees the old one's modules.
TEST(EngineModules, AreFoundOnceAddedAndOnlyInTheirOwnEngine) {
    Log::SetQuiet(true);
    EngineConfig config;
    config.headless = true;
    // Raw storage, aligned for an Engine, so that two engines can be built one after the other at
    // the very same address. A lookup that remembered answers by address would then hand out
    // modules of the first engine.
    alignas(Engine) unsigned char place[sizeof(Engine)];
    Engine* first = new (place) Engine(config);
    // Asked before the module exists, so that a remembered nullptr would show up in the later
    // lookup.
    EXPECT_EQ(first->FindModule<SecondModule>(), nullptr);
    FirstModule& a = first->AddModule(std::make_unique<FirstModule>());
    EXPECT_EQ(first->FindModule<FirstModule>(), &a);
    EXPECT_EQ(first->FindModule<SecondModule>(), nullptr);
    SecondModule& b = first->AddModule(std::make_unique<SecondModule>());
    EXPECT_EQ(first->FindModule<SecondModule>(), &b) << "asked before it was added, found after";
    EXPECT_EQ(first->FindModule<FirstModule>(), &a);
    // An object built with placement new is not destroyed by itself. This has to run before the
    // second engine is built in the same storage.
    first->~Engine();

    Engine* second = new (place) Engine(config);
    EXPECT_EQ(second->FindModule<FirstModule>(), nullptr) << "the old engine's module";
    SecondModule& c = second->AddModule(std::make_unique<SecondModule>());
    // The modules are added in the reverse order of the first engine, so an answer remembered by
    // position would be the wong one too.
    second->AddModule(std::make_unique<FirstModule>());
    EXPECT_EQ(second->FindModule<SecondModule>(), &c);
    second->~Engine();
    Log::SetQuiet(false);
}

TEST_F(EngineTest, RandomIntegersIncludeBothEndsAndSeedsRepeat) {
    // A fixed seed makes the draws the same in every run, so the test cannot fail by chance now
    // and then.
    Random r(5);
    bool sawLow = false, sawHigh = false;
    // With four possible values, 2000 draws make it practically certain that both ends come up.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 4;
        // The float arguments select the other overload, checked here only for staying within its
        // bounds.
        float f = r.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A range of one value is valid and gives that value.
    EXPECT_EQ(r.Range(7, 7), 7);
    Random a(99), b(99);
    // Two generators with the same seed must agree draw by draw, not only on the first number.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
}  // namespace hf
