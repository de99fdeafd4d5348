/*
 * Runs trees of nested coroutines in which a parent links to the one child it awaits and the
 * innermost routine holds the current wait. A wait awaiter stores its kind and start frame on that
 * promise; StepRoutine tests it and resumes the leaf once it is over. When a leaf finishes,
 * ResumeChain destroys it and resumes its parent in the same call, but leaves a finished top
 * routine for its owner. BeginRoutine, ResumeRoutine and StepRoutine set the shared frame number
 * before resuming anything.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/log.h"

namespace hf {

namespace {
uint64_t g_currentFrame = 0;  // set by BeginRoutine/StepRoutine so waits record their start

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Resumes `leaf`; while a nested routine finishes, resumes its parent in the same frame.
void ResumeChain(Routine::Handle top, Routine::Handle leaf) {
    leaf.resume();
    while (true) {
        Routine::Handle current = Leaf(top);
        // The top routine stays suspended at its end, so callers can still ask it done().
        if (!current.done() || current == top) return;
        // A finished nested routine: drop it and continue the routine that awaited it.
        Routine::Handle parent = Routine::Handle::from_address(current.promise().parent.address());
        // Unlinked before the destroy, or the parent's promise would destroy the child again and
        // Leaf would follow a dead handle.
        parent.promise().child = nullptr;
        current.destroy();
        parent.resume();
    }
}
}  // namespace

// Returning normally from here takes the coroutine to its final suspend, so a parent carries on as
// after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    // The caller's promise takes over the child, so destroying the caller also destroys what it
    // awaits.
    Handle child = Release();
    child.promise().parent = caller;
    caller.promise().child = child;
    caller.promise().wait = {};
    child.resume();  // run to its first wait
    if (child.done()) {
        caller.promise().child = nullptr;
        child.destroy();
        return false;  // finished without waiting: carry on in the caller
    }
    return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().wait = std::move(wait);
    h.promise().wait.sinceFrame = g_currentFrame;
}

WaitAwaiter Seconds(float s) {
    return {{RoutineWait::Kind::Scaled, s, {}, 0}};
}
WaitAwaiter RealSeconds(float s) {
    return {{RoutineWait::Kind::Real, s, {}, 0}};
}
WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}, 0}};
}
WaitAwaiter Until(std::function<bool()> c) {
    return {{RoutineWait::Kind::Until, 0, std::move(c), 0}};
}

bool BeginRoutine(Routine::Handle top, uint64_t frame) {
    g_currentFrame = frame;
    ResumeChain(top, top);
    return top.done();
}

const RoutineWait& CurrentWait(Routine::Handle top) {
    return Leaf(top).promise().wait;
}

bool ResumeRoutine(Routine::Handle top, uint64_t frame) {
    g_currentFrame = frame;
    Routine::Handle leaf = Leaf(top);
    leaf.promise().wait = {};
    ResumeChain(top, leaf);
    return top.done();
}

bool StepRoutine(Routine::Handle top, float scaledDt, float realDt, uint64_t frame) {
    g_currentFrame = frame;
    Routine::Handle leaf = Leaf(top);
    // w lives in the leaf's frame, which ResumeChain may destroy, so it must not be used after
    // that call.
    RoutineWait& w = leaf.promise().wait;
    if (w.sinceFrame == frame) return false;  // began waiting this frame
    bool over = false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            over = true;
            break;
        case RoutineWait::Kind::Scaled:
            w.remaining -= scaledDt;
            over = w.remaining <= 0;
            break;
        case RoutineWait::Kind::Real:
            w.remaining -= realDt;
            over = w.remaining <= 0;
            break;
        case RoutineWait::Kind::Until:
            // An empty condition counts as met, so it cannot hold the routine for good.
            over = !w.until || w.until();
            break;
    }
    if (!over) return false;
    w = {};
    ResumeChain(top, leaf);
    return top.done();
}

}  // namespace hf
