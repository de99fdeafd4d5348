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
    if (owner.routineCount_++ == 0) owner.firstRoutineId_ = id;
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
    if (it == routines_.end() || it->id != handle.id) return;
    if (!it->stopped) {
        it->stopped = true;
        --it->owner->routineCount_;
    }
}

void Scene::StopRoutines(Component& owner) {
    // Only from the owner's oldest running routine on, and only until its last is found: a
    // horde runs hundreds of routines, and each dying enemy stops its own.
    if (owner.routineCount_ == 0) return;
    auto it = std::lower_bound(routines_.begin(), routines_.end(), owner.firstRoutineId_,
                               [](const RunningRoutine& r, uint64_t id) { return r.id < id; });
    for (; it != routines_.end() && owner.routineCount_ > 0; ++it) {
        if (it->owner != &owner || it->stopped) continue;
        it->stopped = true;
        --owner.routineCount_;
    }
}

size_t Scene::RoutineCount() const {
    size_t n = 0;
    for (const RunningRoutine& r : routines_) n += r.stopped ? 0 : 1;
    return n;
}

void Scene::RunRoutines(const GameTime& time) {
    // Index loop: routines started by a resumed routine are appended and wait for next frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& r = routines_[i];
        if (r.stopped) continue;
        bool done = false;
        if (r.timed != RoutineWait::Kind::None) {
            if (r.since == frame_) continue;  // began waiting this frame
            r.remaining -= r.timed == RoutineWait::Kind::Scaled ? time.deltaTime : time.unscaledDeltaTime;
            if (r.remaining > 0) continue;
            done = ResumeRoutine(r.coro, frame_);
        } else {
            done = StepRoutine(r.coro, time.deltaTime, time.unscaledDeltaTime, frame_);
        }
        // Re-read: the step may have started more routines.
        RunningRoutine& after = routines_[i];
        if (!done) {
            if (!after.stopped) NoteWait(after);
            continue;
        }
        // Finished: mark it here rather than by id, which would search the whole list each time.
        if (!after.stopped) {
            after.stopped = true;
            --after.owner->routineCount_;
        }
    }
    // A stopped coroutine is freed here, never while it runs.
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (!r.stopped) return false;
        r.coro.destroy();
        return true;
    });
}

}  // namespace hf
