#pragma once
// What a screen's focus hears in a frame, read from the keyboard and the gamepad alike: a step
// (arrows, the d-pad or the left stick; repeating while held, as a menu expects), a press
// (Enter, Space, A), back (Esc, B), the next or previous control (Tab, Shift+Tab) and a
// number key (1 to 9).
#include <array>
#include <cstddef>

#include "platform/core/math.h"

namespace hf {

class Keyboard;

// The gamepad buttons the game listens to.
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right, Count };

struct PadState {
    std::array<bool, size_t(PadButton::Count)> held{};
    std::array<bool, size_t(PadButton::Count)> down{};  // went down this frame
    bool Held(PadButton b) const { return held[size_t(b)]; }
    bool Down(PadButton b) const { return down[size_t(b)]; }
};

struct NavInput {
    int dx = 0, dy = 0;  // one step: right +1, up +1
    bool press = false;
    bool back = false;
    bool next = false, previous = false;
    int number = 0;  // 1 to 9, or 0

    bool Any() const { return dx != 0 || dy != 0 || press || back || next || previous || number != 0; }
};

// Turns held directions into steps: one at once, then repeats after a pause.
class NavReader {
public:
    float firstRepeatSeconds = 0.4f;
    float repeatSeconds = 0.12f;
    float stickThreshold = 0.5f;  // how far the stick leans before it counts as a direction

    NavInput Read(const Keyboard& keys, const PadState& pad, Vec2 stick, float realDt);

private:
    int heldX_ = 0, heldY_ = 0;
    float heldFor_ = 0, nextRepeat_ = 0;
};

}  // namespace hf
