/*
 * Checks how an Animator plays a controller written as TOML: frame timing, transitions, events,
 * state scripts and the refusal of bad data. The fixture parses one controller, registers it as
 * test/anim, then builds an object that carries a sprite renderer, an animator using that name and
 * a counter for events. Tests set parameters or call Play, let time pass with Step(frames,
 * seconds), and read the state, the shown frame or the ticks. Parameter changes take effect in the
 * next Step, while Play switches at once.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "enemies/object_destroyer.h"
#include "platform/render/sprite_renderer.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

// t/anim has four frames; at 10 fps each lasts 0.1 s.
const char* kController = R"(
default = "idle"
[parameters]
IsRunning = "bool"
Dying = "trigger"
[states.idle]
sprite = "t/anim"
fps = 10
events = [{ frame = 2, call = "Tick2" }]
[states.run]
sprite = "t/anim"
frames = [3, 2]
fps = 10
[states.die]
sprite = "t/box"
fps = 10
loop = false
events = [{ frame = 0, call = "DestroyObject" }]
[states.once]
sprite = "t/anim"
fps = 10
loop = false
[states.after]
sprite = "t/box"
[[transitions]]
from = "idle"
to = "run"
when = { IsRunning = true }
[[transitions]]
from = "run"
to = "idle"
when = { IsRunning = false }
[[transitions]]
from = "any"
to = "die"
trigger = "Dying"
[[transitions]]
from = "once"
to = "after"
exit_time = 1.0
)";

// Receives the Tick2 event of the idle state. It must sit on the same object as the animator, and
// `ticks` then tells how often the event fired.
class Counter : public Component {
public:
    ~Counter() override;
    int ticks = 0;
    void Tick2() { ++ticks; }
};
Counter::~Counter() = default;
// Binds the event name used in the controller text to the method. The variable exists so that the
// call runs during static initialisation, before any test starts.
const bool registered = AnimationEvents::Register("Tick2", &Counter::Tick2);

// Writes down the calls a state script gets. The animator takes ownership of the script, so the
// log lives outside it, and the caller must keep the log alive while the script can still be
// called.
class Journal : public StateScript {
public:
    explicit Journal(std::vector<std::string>& log) : log_(log) {}
    void OnStateEnter(Animator&) override { log_.push_back("enter"); }
    void OnStateUpdate(Animator&, float) override { log_.push_back("update"); }
    void OnStateExit(Animator&) override { log_.push_back("exit"); }

private:
    std::vector<std::string>& log_;
};

class AnimatorTest : public test::RenderTest {
protected:
    AnimatorTest() {
        std::string error;
        auto c = AnimatorController::Parse(kController, "test/anim", "test.toml", &error);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(c) << error;
        AnimatorControllers::Add(c);
        GameObject& o = scene().CreateObject("animated");
        sr = &o.Add<SpriteRenderer>();
        anim = &o.Add<Animator>("test/anim");
        counter = &o.Add<Counter>();
        obj = &o;
    }
    // Plain pointers to things the scene owns. They do not notice when the object is destroyed; a
    // test that destroys it needs a Handle.
    GameObject* obj;
    SpriteRenderer* sr;
    Animator* anim;
    Counter* counter;
};

TEST_F(AnimatorTest, PlaysFramesAndFollowsBoolTransitions) {
    EXPECT_EQ(anim->CurrentState(), "idle");
    EXPECT_EQ(sr->SpriteName(), "t/anim");
    // 0.25 s at 0.1 s a frame is two and a half frames, so frame 2 shows.
    Step(1, 0.25f);
    EXPECT_EQ(sr->frame, 2);
    anim->SetBool("IsRunning", true);
    Step(1, 0.01f);
    EXPECT_EQ(anim->CurrentState(), "run");
    // Entering a state starts its time afresh: the list [3, 2] begins at 3, and 0.1 s later moves
    // on to 2.
    EXPECT_EQ(sr->frame, 3) << "a state's own frame list";
    Step(1, 0.1f);
    EXPECT_EQ(sr->frame, 2);
    anim->SetBool("IsRunning", false);
    Step(1, 0.01f);
    EXPECT_EQ(anim->CurrentState(), "idle");
}

TEST_F(AnimatorTest, EventsFireAtTheirFrameOncePerLoop) {
    Step(1, 0.15f);
    // 0.15 s is still frame 1, before the event.
    EXPECT_EQ(counter->ticks, 0);
    Step(1, 0.1f);  // reaches frame 2
    EXPECT_EQ(counter->ticks, 1);
    Step(1, 0.05f);
    EXPECT_EQ(counter->ticks, 1);
    // Time goes from 0.3 s to 0.7 s. The loop wraps at 0.4 s and reaches frame 2 again at 0.6 s,
    // which gives the second tick.
    Step(4, 0.1f);  // one more loop
    EXPECT_EQ(counter->ticks, 2);
}

TEST_F(AnimatorTest, EventsRunUnderTimeScaleZeroOnlyInUnscaledTime) {
    engine.time.timeScale = 0;
    Step(5, 0.1f);
    EXPECT_EQ(counter->ticks, 0) << "scaled animation stands still while paused";
    anim->unscaledTime = true;
    // 0.3 s of real time passes frame 2 once. The half second spent paused is not made up for.
    Step(3, 0.1f);
    EXPECT_EQ(counter->ticks, 1);
    engine.time.timeScale = 1;
}

TEST_F(AnimatorTest, SpeedZeroPauses) {
    anim->speed = 0;
    Step(10, 0.1f);
    EXPECT_EQ(sr->frame, 0);
    EXPECT_EQ(counter->ticks, 0);
    anim->speed = 2;
    // Speed multiplies the time: 0.1 s at speed 2 counts as 0.2 s, which is frame 2. The second at
    // speed 0 left nothing behind.
    Step(1, 0.1f);
    EXPECT_EQ(sr->frame, 2);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndAnEventCanEndTheObject) {
    // The die state calls DestroyObject by name, and this component is what answers it.
    obj->Add<ObjectDestroyer>();
    anim->SetTrigger("Dying");
    Step(1, 0.01f);
    EXPECT_EQ(anim->CurrentState(), "die");
    EXPECT_FALSE(anim->GetTrigger("Dying"));
    // The handle turns false once the object is gone; `obj` would be left dangling.
    Handle<GameObject> h = obj;
    Step(1, 0.01f);  // frame 0 of "die" calls DestroyObject
    Step(1, 0.01f);
    EXPECT_FALSE(h) << "ObjectDestroyer.DestroyObject removed the object";
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToFinish) {
    // Four frames of 0.1 s make 0.4 s. At 0.35 s the state still plays, and at 0.41 s it has
    // passed exit_time 1.0 and moves on without a parameter.
    anim->Play("once");
    Step(3, 0.1f);
    Step(1, 0.05f);
    EXPECT_EQ(anim->CurrentState(), "once");
    Step(1, 0.06f);
    EXPECT_EQ(anim->CurrentState(), "after");
}

// The clip's length is kept between frames; it must follow the state onto another picture.
TEST_F(AnimatorTest, AStateOnAnotherPictureIsTimedByThatPicturesFrames) {
    Step(1, 0.2f);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.5f) << "two of t/anim's four frames";
    anim->Play("after");
    Step(1, 0.05f);
    // Timed by the four frames of t/anim, 0.05 s would give 0.125.
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.5f) << "half of t/box's one frame";
    anim->Play("idle");
    Step(1, 0.1f);
    // Play starts idle from zero again, so 0.1 s of 0.4 s is a quarter. With the length of t/box
    // kept, it would come out as 1.
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownStatesAreIgnored) {
    anim->Play("run");
    EXPECT_EQ(anim->CurrentState(), "run");
    // An unknown name leaves the current state playing. Rebind goes back to the default state.
    anim->Play("nowhere");
    EXPECT_EQ(anim->CurrentState(), "run");
    anim->Rebind();
    EXPECT_EQ(anim->CurrentState(), "idle");
}

TEST_F(AnimatorTest, SwappingTheControllerKeepsSharedParameters) {
    std::string error;
    auto other = AnimatorController::Parse(R"(
default = "stand"
[parameters]
IsRunning = "bool"
[states.stand]
sprite = "t/box"
[states.walk]
sprite = "t/half"
[[transitions]]
from = "stand"
to = "walk"
when = { IsRunning = true }
)",
                                           "test/other", "other.toml", &error);
    ASSERT_TRUE(other) << error;
    AnimatorControllers::Add(other);
    // Set under the old controller, with no Step before the swap, so the value can only act
    // through the new one. The swap starts in the default state, and the next Step finds IsRunning
    // still true and goes to walk.
    anim->SetBool("IsRunning", true);
    anim->SetController("test/other");
    EXPECT_EQ(anim->CurrentState(), "stand");
    EXPECT_EQ(sr->SpriteName(), "t/box");
    Step(1, 0.01f);
    EXPECT_EQ(anim->CurrentState(), "walk");
}

TEST_F(AnimatorTest, StateScriptsHearEnterUpdateAndExit) {
    std::vector<std::string> log;
    // Only run has a script, so the time spent in idle logs nothing. The journal must begin with
    // enter and end with exit.
    anim->AttachScript("run", std::make_unique<Journal>(log));
    anim->SetBool("IsRunning", true);
    Step(1, 0.01f);  // idle -> run
    Step(1, 0.01f);
    anim->SetBool("IsRunning", false);
    Step(1, 0.01f);  // run -> idle
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "update", "update", "exit"}));
}

TEST(AnimatorController, BadDataIsRefusedWithItsPlace) {
    // Each row breaks one rule, and `says` is a piece of the message expected for it. In the
    // trigger row T is used without being declared.
    struct Case {
        const char* toml;
        const char* says;
    } cases[] = {
        {"[states.a]\nfps = 0\n", "fps above 0"},
        {"default = \"b\"\n[states.a]\n", "default state 'b'"},
        {"[states.a]\n[[transitions]]\nfrom = \"a\"\nto = \"c\"\nexit_time = 1\n", "unknown state"},
        {"[states.a]\n[[transitions]]\nfrom = \"a\"\nto = \"a\"\n", "needs a condition"},
        {"[parameters]\nX = \"int\"\n[states.a]\n", "must be \"bool\" or \"trigger\""},
        {"[states.a]\n[[transitions]]\nfrom = \"a\"\nto = \"a\"\ntrigger = \"T\"\n", "not a trigger"},
        {"[states.a\n", "line 1"},
        {"x = 1\n", "at least one"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.toml, "bad", "anim/bad.toml", &error)) << c.toml;
        // Every refusal has to name the file as well as the reason. Searching for parts leaves the
        // rest of the wording free.
        EXPECT_NE(error.find("anim/bad.toml"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace hf
