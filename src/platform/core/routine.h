#pragma once
// Routines: C++20 coroutines owned by a component. A routine starts at once and runs until its
// first wait; the scene resumes it when the wait is over. Waits are scaled unless they say
// otherwise; a routine ends with its component's object (destroyed or deactivated).
//
//   Routine Beacon::Pulse() {
//       co_await Seconds(0.5f);        // stands still while the time scale is 0
//       co_await RealSeconds(1);       // runs on while paused
//       co_await NextFrame();
//       co_await Until([this] { return ready; });
//       co_await Blink();              // another routine, run to its end
//   }
#include <coroutine>
#include <cstdint>
#include <functional>

namespace hf {

struct RoutineWait {
    enum class Kind { None, Scaled, Real, NextFrame, Until };
    Kind kind = Kind::None;
    float remaining = 0;
    std::function<bool()> until;
    uint64_t sinceFrame = 0;  // the frame the wait began; a wait is never over in that frame
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it as a nested step of the caller.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Waits. Each records itself on the awaiting routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
WaitAwaiter Seconds(float seconds);
WaitAwaiter RealSeconds(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter Until(std::function<bool()> condition);

// Identifies a started routine, for stopping it. Empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Advances a routine tree whose wait may be over. Returns true when the whole routine is done.
// The time source is passed in so this stays free of the engine.
bool StepRoutine(Routine::Handle top, float scaledDt, float realDt, uint64_t frame);
// Runs a freshly created routine to its first wait. Returns true when it already finished.
bool BeginRoutine(Routine::Handle top, uint64_t frame);
// The wait the routine tree stands at (its innermost routine's), and resuming it at once, for a
// caller that counted the wait down itself. ResumeRoutine returns true when the routine is done.
const RoutineWait& CurrentWait(Routine::Handle top);
bool ResumeRoutine(Routine::Handle top, uint64_t frame);

}  // namespace hf
