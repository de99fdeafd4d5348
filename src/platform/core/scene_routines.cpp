// The scene's timed routines: started for a component, waiting in the scene's own list, resumed
// when their wait is over, stopped with their owner. Part of Scene (scene.h).
#include <algorithm>

#include "platform/core/debug_assert.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace hf {

// ---- routines ---------------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.live_) {
        Log::Warn("a routine was started on an inactive component of '", owner.Object().name, "'; it does not run");
        return {};
    }
    Routine::Handle coro = routine.Release();
    if (!coro) return {};
    uint64_t id = nextRoutineId_++;
    routines_.push_back({id, &owner, coro});
    ++owner.routineCount_;
    bool done = BeginRoutine(coro, frame_);
    if (done) {
        StopRoutine({id});
    } else {
        auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                                   [](const RunningRoutine& r, uint64_t x) { return r.id < x; });
        if (it != routines_.end() && it->id == id) NoteWait(*it);
    }
    return {id};
}

void Scene::NoteWait(RunningRoutine& r) {
    const RoutineWait& w = CurrentWait(r.coro);
    const bool timed = w.kind == RoutineWait::Kind::Scaled || w.kind == RoutineWait::Kind::Real;
    r.timed = timed ? w.kind : RoutineWait::Kind::None;
    r.remaining = w.remaining;
    r.since = w.sinceFrame;
}

void Scene::StopRoutine(RoutineHandle handle) {
    // Ids rise in the order routines start and removal keeps that order: a binary search.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), handle.id,
                               [](const RunningRoutine& r, uint64_t id) { return r.id < id; });
    if (it == routines_.end() || it->id != handle.id || it->stopped) return;
    it->stopped = true;
    if (!StoppedWithOwner(*it)) --it->owner->routineCount_;  // else its owner counts none
}

void Scene::StopRoutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    stoppedOwners_.push_back({&owner, nextRoutineId_ - 1});
    owner.routineCount_ = 0;
}

size_t Scene::RoutineCount() const {
    size_t n = 0;
    for (const RunningRoutine& r : routines_) n += r.stopped || StoppedWithOwner(r) ? 0 : 1;
    return n;
}

void Scene::RunRoutines(const GameTime& time) {
    // Index loop: routines started by a resumed routine are appended and wait for next frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& r = routines_[i];
        if (r.stopped) continue;
        if (r.timed != RoutineWait::Kind::None) {
            if (r.since == frame_) continue;  // began waiting this frame
            r.remaining -= r.timed == RoutineWait::Kind::Scaled ? time.deltaTime : time.unscaledDeltaTime;
            if (r.remaining > 0) continue;
        }
        // One whose owner was stopped is never resumed; the sweep below removes it.
        if (StoppedWithOwner(r)) continue;
        const bool done = r.timed != RoutineWait::Kind::None
                              ? ResumeRoutine(r.coro, frame_)
                              : StepRoutine(r.coro, time.deltaTime, time.unscaledDeltaTime, frame_);
        // Re-read: the step may have started more routines, or stopped its owner's.
        RunningRoutine& after = routines_[i];
        if (after.stopped || StoppedWithOwner(after)) continue;
        if (!done) {
            NoteWait(after);
            continue;
        }
        // Finished: mark it here rather than by id, which would search the whole list each time.
        after.stopped = true;
        --after.owner->routineCount_;
    }
    // A stopped coroutine is freed here, never while it runs; so are all those of stopped owners,
    // which this sweep is the first to look for. Most frames there are none, and the list's
    // thousands of routines are read for their own mark only.
    auto free = [](RunningRoutine& r) {
        r.coro.destroy();
        return true;
    };
    if (stoppedOwners_.empty()) {
        std::erase_if(routines_, [&](RunningRoutine& r) { return r.stopped && free(r); });
    } else {
        std::erase_if(routines_, [&](RunningRoutine& r) { return (r.stopped || StoppedWithOwner(r)) && free(r); });
        stoppedOwners_.clear();
    }
}

}  // namespace hf
