// Contact callbacks: enter, stay and exit for triggers, collision stay for solid pairs, and what
// happens when callbacks destroy, deactivate or create objects.
#include <map>

#include "physics/physics_fixture.h"

namespace hf {
namespace {

using test::ContactJournal;
using test::PhysicsTest;
using test::Walker;

// Gathers what watched objects hear into one journal, with lines of the form listener:event:other.
// Tests step the physics and count lines, or set a watcher's react hook to change the scene from
// inside a callback.
class ContactTest : public PhysicsTest {
protected:
    // Runs frames and returns each frame's journal lines.
    std::vector<std::vector<std::string>> Frames(int frames, float dt = 0.02f) {
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < frames; ++i) {
            // Cleared before each step so that a returned entry holds that frame's lines alone.
            // The clear after the loop lets a later count start from nothing.
            journal.clear();
            Step(1, dt);
            out.push_back(journal);
        }
        journal.clear();
        return out;
    }
    // Two dynamic trigger circles that overlap from the start.
    void MakeOverlappingTriggers() {
        a = &Make("a", {0, 0});
        MakeMoving(*a);
        a->Add<CircleCollider2D>(0.5f, Vec2{}, true);
        watchA = &Watch(*a);
        // The centres are 0.3 apart and the radii add up to 1, so the first step already finds
        // them touching.
        b = &Make("b", {0.3f, 0});
        MakeMoving(*b);
        b->Add<CircleCollider2D>(0.5f, Vec2{}, true);
        watchB = &Watch(*b);
    }
    // Counts everything one listener heard, whatever the event, where Count is given a whole line.
    int Lines(std::string_view prefix) const {
        return int(
            std::count_if(journal.begin(), journal.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }

    GameObject* a = nullptr;
    GameObject* b = nullptr;
    ContactJournal* watchA = nullptr;
    ContactJournal* watchB = nullptr;
};

TEST_F(ContactTest, MovingTriggerAndStillPropGetEnterOneStayPerStepAndExit) {
    GameObject& prop = Make("prop", {0, 0});
    prop.Add<BoxCollider2D>(Vec2{1, 1});  // a still prop: no Rigidbody2D
    Watch(prop);
    GameObject& mover = Make("mover", {-2, 0});
    MakeMoving(mover);
    mover.Add<CircleCollider2D>(0.25f, Vec2{}, true);
    Watch(mover);
    // The mover goes from -2 in steps of 0.1 and touches while its centre is within 0.5 + 0.25 =
    // 0.75 of the prop. That is about 15 steps, and 45 frames take it well past the far side.
    mover.Add<Walker>(Vec2{0.1f, 0});

    auto frames = Frames(45);
    // Both sides are held to the same rules; the pattern's gap takes the event name.
    for (const char* side : {"prop:%s:mover", "mover:%s:prop"}) {
        auto line = [&](const char* event) {
            char buf[64];
            std::snprintf(buf, sizeof buf, side, event);
            return std::string(buf);
        };
        std::vector<int> enters, stays, exits;
        for (int f = 0; f < int(frames.size()); ++f) {
            const auto& lines = frames[size_t(f)];
            for (const auto& l : lines) {
                if (l == line("enter")) enters.push_back(f);
                if (l == line("stay")) stays.push_back(f);
                if (l == line("exit")) exits.push_back(f);
                EXPECT_FALSE(l.find(":collide:") != std::string::npos) << "a trigger pair is no collision";
            }
        }
        ASSERT_EQ(enters.size(), 1u) << side;
        ASSERT_EQ(exits.size(), 1u) << side;
        ASSERT_LT(enters[0], exits[0]);
        std::vector<int> everyStep;
        // The range includes the enter frame and leaves out the exit frame. An enter at 12 and an
        // exit at 15 would call for stays at 12, 13 and 14.
        for (int f = enters[0]; f < exits[0]; ++f) everyStep.push_back(f);
        EXPECT_EQ(stays, everyStep) << side << ": one stay per physics step while touching, from the enter on";
        EXPECT_GT(stays.size(), 10u);
    }
}

// A trigger without a Rigidbody2D that lies still for long (a dropped gem) rests in the solver;
// it still meets a body that walks in, keeps its stays while touching, and meets a still prop
// that the game moves it onto.
TEST_F(ContactTest, ARestingTriggerStillMeetsWhatComesAndWhereItIsMoved) {
    GameObject& gem = Make("gem", {0, 0});
    gem.Add<CircleCollider2D>(0.3f, Vec2{}, true);
    Watch(gem);
    GameObject& hero = Make("hero", {-3, 0});
    MakeMoving(hero);
    hero.Add<CircleCollider2D>(0.3f);
    GameObject& post = Make("post", {10, 0});
    post.Add<BoxCollider2D>(Vec2{1, 1});  // a still prop: no Rigidbody2D
    Step(100);                            // two seconds at rest
    ASSERT_TRUE(journal.empty());

    // Fifty steps of 0.05 bring the hero from -3 to -0.5. The radii add up to 0.6, so it stops
    // while overlapping the gem by 0.1.
    hero.Add<Walker>(Vec2{0.05f, 0});
    Step(50);
    EXPECT_EQ(Count("gem:enter:hero"), 1);
    // Stops the hero where it is, so the next hundred steps test a contact in which neither side
    // moves.
    hero.Get<Walker>()->step = {};
    journal.clear();
    Step(100);
    EXPECT_EQ(Count("gem:stay:hero"), 100) << "no exit while both stand";
    EXPECT_EQ(Count("gem:exit:hero"), 0);

    // One move ends the contact with the hero and starts one with the post. The post has no
    // Rigidbody2D either, so the pair must be found though neither object has one.
    gem.SetPosition2D({10, 0});
    Step(2);
    EXPECT_EQ(Count("gem:exit:hero"), 1);
    EXPECT_EQ(Count("gem:enter:post"), 1);
}

TEST_F(ContactTest, StaysComeOncePerPhysicsStepNotPerFrame) {
    MakeOverlappingTriggers();
    // Gets the first contact over with and drops its lines, so the counts below cover just the
    // frames that follow.
    Frames(1);
    // A frame of 0.04 s holds two steps of 0.02 s, so three frames give 6 stays.
    Step(3, 0.04f);  // two physics steps per frame
    EXPECT_EQ(Count("a:stay:b"), 6);
    EXPECT_EQ(Count("b:stay:a"), 6);
    engine.time.timeScale = 0;  // paused: no steps, no stays
    Step(3, 0.04f);
    // The journal was not cleared, so an unchanged 6 means the paused frames added nothing.
    EXPECT_EQ(Count("a:stay:b"), 6);
}

TEST_F(ContactTest, SolidPairsGetOnlyCollisionStays) {
    GameObject& wall = Make("wall", {0, 0});
    wall.Add<BoxCollider2D>(Vec2{1, 4});
    Watch(wall);
    GameObject& hero = Make("hero", {-1.5f, 0});
    MakeMoving(hero);
    hero.Add<BoxCollider2D>(Vec2{1, 1});
    Watch(hero);
    // The boxes meet when the hero reaches -1, ten steps from -1.5. That leaves about thirty of
    // the forty frames in contact, well above the fifteen required.
    hero.Add<Walker>(Vec2{0.05f, 0});  // walks into the wall and is held there

    auto frames = Frames(40);
    int touchingFrames = 0;
    for (const auto& lines : frames) {
        int heroStays = int(std::count(lines.begin(), lines.end(), "hero:collide:wall"));
        int wallStays = int(std::count(lines.begin(), lines.end(), "wall:collide:hero"));
        EXPECT_LE(heroStays, 1);
        // Both sides must be told in the same frame, not just equally often overall.
        EXPECT_EQ(heroStays, wallStays);
        touchingFrames += heroStays;
        for (const auto& l : lines) EXPECT_NE(l.find(":collide:"), std::string::npos) << "only collisions: " << l;
    }
    EXPECT_GT(touchingFrames, 15);
    EXPECT_LT(hero.Position2D().x, -0.8f) << "the wall holds the hero back (it would be at 0.5 without)";
}

TEST_F(ContactTest, CallbacksGoToTheBodysObjectToo) {
    // A blade: a child trigger without its own Rigidbody2D rides on its parent's body.
    GameObject& hero = Make("hero", {0, 0});
    Rigidbody2D& rb = MakeMoving(hero);
    Watch(hero);
    GameObject& blade = scene().CreateObject("blade", &hero);
    // Puts the blade right on the enemy while the hero's own centre stays two units away.
    blade.transform.SetLocalPosition({2, 0, 0});
    auto& edge = blade.Add<BoxCollider2D>(Vec2{0.5f, 0.5f}, Vec2{}, true);
    Watch(blade);
    GameObject& enemy = Make("enemy", {2, 0});
    enemy.Add<CircleCollider2D>(0.3f);
    Watch(enemy);

    Step(1);
    // The blade has no Rigidbody2D, so its collider belongs to the hero's body, and that is why
    // the hero hears the blade's contact as well.
    EXPECT_EQ(edge.AttachedRigidbody(), &rb);
    EXPECT_EQ(edge.BodyObject(), &hero);
    EXPECT_EQ(Count("blade:enter:enemy"), 1);
    EXPECT_EQ(Count("hero:enter:enemy"), 1);
    EXPECT_EQ(Count("enemy:enter:blade"), 1);
    EXPECT_EQ(Count("enemy:enter:hero"), 0) << "the enemy sees the blade's collider, not the hero";
}

TEST_F(ContactTest, ATurningBodyKeepsItsContactsWithoutNewEnters) {
    // The hero turns and its blade swings around it under a pivot: the blade's fixture is
    // rebuilt every step, which must not look like leaving and touching again.
    GameObject& hero = Make("hero", {0, 0});
    MakeMoving(hero);
    GameObject& pivot = scene().CreateObject("pivot", &hero);
    GameObject& blade = scene().CreateObject("blade", &pivot);
    blade.transform.SetLocalPosition({1, 0, 0});
    blade.Add<BoxCollider2D>(Vec2{0.5f, 0.2f}, Vec2{}, true);
    Watch(blade);
    GameObject& field = Make("field", {0, 0});
    // The field reaches 2.5 units from the centre and the blade circles at 1, so it stays inside
    // through the whole swing.
    field.Add<BoxCollider2D>(Vec2{5, 5});
    Watch(field);
    struct Spin : Component {
        Transform* pivot = nullptr;
        void Tick(float) override {
            // The hero's 7 degrees and the pivot's 11 add up to 18 per step, so 30 steps swing the
            // blade one and a half turns.
            GetTransform().SetLocalEulerAngles({0, 0, GetTransform().LocalEulerAngles().z + 7});
            pivot->SetLocalEulerAngles({0, 0, pivot->LocalEulerAngles().z + 11});
        }
    };
    hero.Add<Spin>().pivot = &pivot.transform;

    Step(30);
    EXPECT_EQ(Count("blade:enter:field"), 1);
    EXPECT_EQ(Count("field:enter:blade"), 1);
    EXPECT_EQ(Count("blade:exit:field"), 0);
    // The first step counts too, as a stay comes in the same step as the enter.
    EXPECT_EQ(Count("blade:stay:field"), 30);
}

// ---- callbacks that change the scene -------------------------------------------------------

TEST_F(ContactTest, DestroyingItselfInAnEnterEndsEverythingBalanced) {
    MakeOverlappingTriggers();
    // The hook runs inside the contact callback, while the step's other callbacks may still be
    // waiting for delivery.
    watchA->react = [&](std::string_view event, Collider&) {
        if (event == "enter") scene().Destroy(*a);
    };
    Step(5);
    EXPECT_EQ(Lines("a:"), 1) << "a hears its enter and then nothing";
    EXPECT_EQ(Count("b:enter:a"), Count("b:exit:a")) << "b hears of a either not at all or in and out";
    // Two outcomes are allowed, depending on which side is told first: b hears nothing of a, or it
    // hears one enter, one stay and one exit.
    EXPECT_EQ(Count("b:stay:a"), Count("b:enter:a") ? 1 : 0);
}

TEST_F(ContactTest, DestroyingTheOtherNowDeliversItsExitAtOnce) {
    MakeOverlappingTriggers();
    watchA->react = [&](std::string_view event, Collider&) {
        if (event != "enter") return;
        scene().DestroyNow(*b);
        // Leaves a marker once DestroyNow has returned. An exit found before it was delivered
        // during that call, not at the end of the step.
        journal.push_back("a:after-destroy");
    };
    Step(5);
    auto exit = std::find(journal.begin(), journal.end(), "a:exit:b");
    auto after = std::find(journal.begin(), journal.end(), "a:after-destroy");
    ASSERT_NE(exit, journal.end());
    EXPECT_LT(exit, after) << "the exit comes as b goes";
    EXPECT_EQ(Count("a:exit:b"), 1);
    EXPECT_EQ(Count("a:stay:b"), 0);
    EXPECT_LE(Lines("b:"), 1) << "b hears at most its own enter, if it came first";
}

TEST_F(ContactTest, DeactivatingInACallbackSilencesTheObjectUntilItReturns) {
    MakeOverlappingTriggers();
    bool once = true;
    watchA->react = [&](std::string_view event, Collider&) {
        // The flag limits this to the first enter; otherwise the enter after reactivation would
        // switch the object off again.
        if (event == "enter" && once) a->SetActive(false), once = false;
    };
    Step(3);
    EXPECT_EQ(Lines("a:"), 1);
    EXPECT_EQ(Count("b:enter:a"), Count("b:exit:a"));
    journal.clear();
    // Coming back starts a new contact, so both sides get an enter although neither object has
    // moved.
    a->SetActive(true);
    Step(1);
    EXPECT_EQ(Count("a:enter:b"), 1);
    EXPECT_EQ(Count("b:enter:a"), 1);
}

TEST_F(ContactTest, ObjectsMadeInACallbackJoinAtTheNextStep) {
    MakeOverlappingTriggers();
    watchA->react = [&](std::string_view event, Collider&) {
        if (event != "enter") return;
        // The gem lands on a and 0.3 from b, within the 0.7 that its radius and b's add up to, so
        // it touches both once it takes part.
        GameObject& gem = Make("gem", a->Position2D());
        gem.Add<CircleCollider2D>(0.2f, Vec2{}, true);
        Watch(gem);
    };
    Step(1);
    EXPECT_EQ(Lines("gem:"), 0);
    // When a hears the gem's enter, the hook makes another gem, which would join one step later.
    // The counts are taken before that, so they stay at 1.
    Step(1);
    EXPECT_EQ(Count("gem:enter:a"), 1);
    EXPECT_EQ(Count("gem:enter:b"), 1);
    EXPECT_EQ(Count("a:enter:gem"), 1);
}

// ---- contacts that end because a side leaves -----------------------------------------------

TEST_F(ContactTest, LeavingTheWorldEndsContactsWithAnExitForTheOtherSide) {
    // The two functions get b from the test, so a case can be written without capturing the
    // fixture.
    struct Case {
        const char* name;
        std::function<void(GameObject& b)> leave;
        std::function<void(GameObject& b)> comeBack;  // empty when it cannot
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& b) { b.Get<Collider>()->SetEnabled(false); },
         [](GameObject& b) { b.Get<Collider>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject& b) { b.SetActive(false); }, [](GameObject& b) { b.SetActive(true); }},
        {"collider removed", [](GameObject& b) { b.RemoveComponent(*b.Get<Collider>()); }, nullptr},
        {"object destroyed", [](GameObject& b) { b.GetScene().Destroy(b); }, nullptr},
        {"object destroyed now", [](GameObject& b) { b.GetScene().DestroyNow(b); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case in a newly loaded scene. The pointers a and b from the previous case are
        // out of date until the triggers are made again.
        engine.LoadSceneNow(0);
        MakeOverlappingTriggers();
        Step(2);
        // Drops the enters and stays of the setup, along with anything heard while the previous
        // scene closed.
        journal.clear();
        // The change happens between steps, not in a callback. Three steps follow, so a late exit,
        // a repeated one or a stray stay would show.
        c.leave(*b);
        Step(3);
        EXPECT_EQ(Count("a:exit:b"), 1);
        EXPECT_EQ(Count("a:stay:b"), 0);
        // An empty std::function tests as false, so removed and destroyed sides skip the return.
        if (c.comeBack) {
            // A disabled collider leaves its object active, so b hears the exit. A deactivated
            // object hears nothing, though a is told in both cases.
            EXPECT_EQ(Count("b:exit:a"), std::string(c.name) == "collider disabled" ? 1 : 0)
                << "an object still active hears that its collider left";
            journal.clear();
            c.comeBack(*b);
            Step(1);
            EXPECT_EQ(Count("a:enter:b"), 1);
            EXPECT_EQ(Count("b:enter:a"), 1);
        }
    }
}

}  // namespace
}  // namespace hf
