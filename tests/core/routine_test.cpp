/*
 * Steps an engine frame by frame and judges coroutine routines by the strings they append to their
 * own component's log. Calling a member coroutine only makes the routine; handing it to
 * StartRoutine runs it to its first wait, and later frames resume it in the order of starting.
 * Each test gets a Runner from the fixture, starts routines, steps, then compares the log or the
 * scene's routine count. The log shows who was resumed, the count who is still alive, so the
 * stopping tests check both.
 */
#include <string>
#include <vector>

#include "support/test_engine.h"

namespace hf {
namespace {

using test::EngineTest;

struct Runner : Component {
    std::vector<std::string> log;
    bool flag = false;

    Routine Scaled() {
        log.push_back("begin");
        co_await Seconds(0.1f);
        log.push_back("scaled");
    }
    Routine Real() {
        co_await RealSeconds(0.1f);
        log.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame();
        log.push_back("frame1");
        co_await NextFrame();
        log.push_back("frame2");
    }
    Routine Waiting() {
        co_await Until([this] { return flag; });
        log.push_back("until");
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await Seconds(0.07f);
        log.push_back("inner-end");
    }
    Routine Instant() {
        log.push_back("instant");
        co_return;
    }
    Routine Outer() {
        co_await Inner();
        co_await Instant();
        log.push_back("outer-end");
    }
    // Never ends by itself. The wait comes before the push, so starting it logs nothing and each
    // frame it survives adds exactly one entry: the log's size counts its resumes.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("loop");
        }
    }
};

class RoutineTest : public EngineTest {
protected:
    // Steps once before returning, so that the component has been through a frame before a routine
    // starts. A second call adds another object and overwrites `runner`; the returned reference is
    // what keeps the earlier one in reach.
    Runner& MakeRunner() {
        GameObject& o = scene().CreateObject("r");
        runner = &o.Add<Runner>();
        Step();
        return *runner;
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, ScaledWaitsStandStillWhilePausedAndRealWaitsRunOn) {
    Runner& r = MakeRunner();
    r.StartRoutine(r.Scaled());
    r.StartRoutine(r.Real());
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin"})) << "a routine runs to its first wait at once";
    engine.time.timeScale = 0;
    // Ten frames make 0.2 s of real time, twice the real wait, but no scaled time at all.
    Step(10, 0.02f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin", "real"}));
    engine.time.timeScale = 1;
    // Four frames give 0.08 s of scaled time, short of 0.1; the fifth reaches it. Had the paused
    // 0.2 s counted, "scaled" would already be logged here.
    Step(4, 0.02f);
    EXPECT_EQ(r.log.size(), 2u);
    Step(1, 0.02f);
    EXPECT_EQ(r.log.back(), "scaled");
}

TEST_F(RoutineTest, NextFrameUntilAndNestedRoutines) {
    Runner& r = MakeRunner();
    r.StartRoutine(r.Frames());
    r.StartRoutine(r.Waiting());
    r.StartRoutine(r.Outer());
    // Frames and Waiting suspend before their first push; awaiting Inner runs its start within the
    // same StartRoutine call.
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner-begin"}));
    Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner-begin", "frame1"}));
    r.flag = true;
    Step(2, 0.02f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner-begin", "frame1", "frame2", "until"}));
    Step(1, 0.02f);  // 0.08 s after the inner wait began
    // Instant never suspends, so the end of Inner, all of Instant and the end of Outer fall in one
    // frame.
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner-begin", "frame1", "frame2", "until", "inner-end", "instant",
                                               "outer-end"}));
    EXPECT_EQ(scene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleByStopAllAndWithTheirObject) {
    Runner& r = MakeRunner();
    RoutineHandle h = r.StartRoutine(r.Forever());
    Step(2);
    EXPECT_EQ(r.log.size(), 2u);
    r.StopRoutine(h);
    EXPECT_FALSE(h);
    Step(2);
    EXPECT_EQ(r.log.size(), 2u);

    r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
    r.StopAllRoutines();
    Step(2);
    EXPECT_EQ(r.log.size(), 2u);

    r.StartRoutine(r.Forever());
    r.Object().SetActive(false);
    r.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(r.log.size(), 2u) << "deactivation stops routines; reactivation does not restart them";

    r.StartRoutine(r.Forever());
    r.SetEnabled(false);
    Step(1);
    EXPECT_EQ(r.log.size(), 3u) << "a disabled component keeps its routines running";
    r.SetEnabled(true);

    scene().Destroy(r.Object());
    Step(3);
    EXPECT_EQ(scene().RoutineCount(), 0u);
}

// Stops the routines of what it is given in its next frame, as a hit that ends an enemy
// mid-routine does.
struct Killer : Component {
    std::vector<Component*> victims;
    Routine KillNextFrame() {
        co_await NextFrame();
        // Runs while the scene is walking its routines, so the stops hit entries on both sides of
        // the one being resumed.
        for (Component* v : victims) v->StopAllRoutines();
    }
};

// Routines whose owner goes are never resumed, whether they stand before or after the routine
// that ended it; and an owner that goes inactive and back starts afresh in that same frame.
TEST_F(RoutineTest, AnOwnersRoutinesStopAtOnceWhereverTheyStand) {
    Runner& before = MakeRunner();
    before.StartRoutine(before.Forever());
    before.StartRoutine(before.Scaled());
    GameObject& k = scene().CreateObject("killer");
    Killer& killer = k.Add<Killer>();
    Step();
    Runner& after = MakeRunner();
    // Started only after the Step inside MakeRunner, which would otherwise resume it with no
    // victims yet. The list may be filled after the start, because it is read on resumption.
    killer.StartRoutine(killer.KillNextFrame());
    after.StartRoutine(after.Forever());  // after the killer's in the scene's list
    killer.victims = {&before, &after};
    const size_t beforeLoops = before.log.size(), afterLoops = after.log.size();
    // Two of `before`, the killer's own, and one of `after`.
    EXPECT_EQ(scene().RoutineCount(), 4u);
    Step();  // `before` loops first, then the killer stops both, then `after` would loop
    EXPECT_EQ(before.log.size(), beforeLoops + 1);
    EXPECT_EQ(after.log.size(), afterLoops) << "stopped in the walk, before its turn came";
    EXPECT_EQ(scene().RoutineCount(), 0u);
    Step(10);
    EXPECT_EQ(scene().RoutineCount(), 0u);

    Runner& r = MakeRunner();
    RoutineHandle old = r.StartRoutine(r.Forever());
    r.Object().SetActive(false);
    r.Object().SetActive(true);
    r.StopRoutine(old);  // already stopped with its owner: counted once
    RoutineHandle fresh = r.StartRoutine(r.Forever());
    EXPECT_EQ(scene().RoutineCount(), 1u);
    const size_t loops = r.log.size();
    Step(3);
    EXPECT_EQ(r.log.size(), loops + 3) << "the routine started after the stop runs";
    r.StopRoutine(fresh);
    r.StartRoutine(r.Forever());
    r.StopAllRoutines();
    Step(2);
    EXPECT_EQ(r.log.size(), loops + 3);
    EXPECT_EQ(scene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
    Runner& r = MakeRunner();
    r.Object().SetActive(false);
    // The refusal shows as a handle that tests false, and nothing enters the count.
    EXPECT_FALSE(r.StartRoutine(r.Forever()));
    EXPECT_EQ(scene().RoutineCount(), 0u);
}

}  // namespace
}  // namespace hf
