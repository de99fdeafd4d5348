#pragma once
// Key state for the frame: held keys and keys that went down this frame. The desktop backend
// feeds it from window events; tests press keys directly.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/keys.h"

namespace hf {

class Keyboard {
public:
    // Starts a new frame: forgets this frame's key-downs and delivers queued scripted presses.
    void NewFrame();
    // From the backend: a key went down or up now.
    void SetKey(Key key, bool down);
    // From tests: the key goes down at the start of the next frame and up again after it.
    void Press(Key key) { queued_.push_back(key); }

    bool KeyDown(Key key) const { return down_[Index(key)]; }
    bool KeyHeld(Key key) const { return held_[Index(key)]; }
    void ReleaseAll();

private:
    static size_t Index(Key k) { return size_t(k) < size_t(Key::Count) ? size_t(k) : 0; }
    std::array<bool, size_t(Key::Count)> down_{};
    std::array<bool, size_t(Key::Count)> held_{};
    std::vector<Key> queued_;
    std::vector<Key> releaseNext_;
};

}  // namespace hf
