#pragma once
// Weak handles: a Handle<T> reads as empty once its object (or component) is destroyed, so
// "a missing object skips the step" is a plain `if (!handle) return;`.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/debug_assert.h"

namespace hf {

// Shared between an object and every handle to it. Not atomic: the game runs on one thread.
struct Lifeline {
    uint32_t refs = 1;  // the owner holds one
    bool alive = true;

    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
};

// Owned by every object a handle can point at. Kills the lifeline when the owner goes away.
class LifelineOwner {
public:
    LifelineOwner() : lifeline_(new Lifeline) {}
    LifelineOwner(const LifelineOwner&) = delete;
    LifelineOwner& operator=(const LifelineOwner&) = delete;
    ~LifelineOwner() {
        lifeline_->alive = false;
        lifeline_->Release();
    }
    Lifeline* GetLifeline() const { return lifeline_; }
    // Marks every handle empty before the memory itself goes (used when destruction is queued).
    void KillHandles() { lifeline_->alive = false; }
    bool HandlesAlive() const { return lifeline_->alive; }

private:
    Lifeline* lifeline_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    Handle(T& target) { Reset(&target); }
    Handle(const Handle& o) : target_(o.target_), life_(o.life_) {
        if (life_) life_->Retain();
    }
    Handle(Handle&& o) noexcept : target_(o.target_), life_(o.life_) {
        o.target_ = nullptr;
        o.life_ = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}
    ~Handle() {
        if (life_) life_->Release();
    }
    Handle& operator=(const Handle& o) {
        if (this != &o) Handle(o).Swap(*this);
        return *this;
    }
    Handle& operator=(Handle&& o) noexcept {
        Handle(std::move(o)).Swap(*this);
        return *this;
    }
    Handle& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    // Reading through an empty handle is a wiring mistake: test it (`if (h)`) first.
    T* operator->() const {
        HF_ASSERT(Get(), "a handle read after its object was destroyed or its scene ended");
        return Get();
    }
    T& operator*() const {
        HF_ASSERT(Get(), "a handle read after its object was destroyed or its scene ended");
        return *Get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset(T* target = nullptr) {
        Lifeline* life = target ? target->GetLifeline() : nullptr;
        if (life) life->Retain();
        if (life_) life_->Release();
        life_ = life;
        target_ = target;
    }

private:
    void Swap(Handle& o) {
        std::swap(target_, o.target_);
        std::swap(life_, o.life_);
    }
    T* target_ = nullptr;
    Lifeline* life_ = nullptr;
};

}  // namespace hf
