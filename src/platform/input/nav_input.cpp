#include "platform/input/nav_input.h"

#include <cmath>

#include "platform/input/keyboard.h"

namespace hf {

namespace {
int Sign(bool negative, bool positive) {
    return (positive ? 1 : 0) - (negative ? 1 : 0);
}
}  // namespace

NavInput NavReader::Read(const Keyboard& k, const PadState& pad, Vec2 stick, float realDt) {
    NavInput nav;
    // The direction held now: keys first, then the d-pad, then the stick's stronger axis.
    int x = Sign(k.KeyHeld(Key::Left), k.KeyHeld(Key::Right));
    int y = Sign(k.KeyHeld(Key::Down), k.KeyHeld(Key::Up));
    if (x == 0 && y == 0) {
        x = Sign(pad.Held(PadButton::Left), pad.Held(PadButton::Right));
        y = Sign(pad.Held(PadButton::Down), pad.Held(PadButton::Up));
    }
    if (x == 0 && y == 0 && stick.Length() > stickThreshold) {
        if (std::fabs(stick.x) >= std::fabs(stick.y))
            x = stick.x > 0 ? 1 : -1;
        else
            y = stick.y > 0 ? 1 : -1;
    }
    if (x != 0 && y != 0) y = 0;  // one axis at a time: a diagonal moves sideways

    if (x != heldX_ || y != heldY_) {
        heldX_ = x, heldY_ = y;
        heldFor_ = 0;
        nextRepeat_ = firstRepeatSeconds;
        nav.dx = x, nav.dy = y;
    } else if (x != 0 || y != 0) {
        heldFor_ += realDt;
        if (heldFor_ >= nextRepeat_) {
            nextRepeat_ += repeatSeconds;
            nav.dx = x, nav.dy = y;
        }
    }
    // A key pressed again in one frame still counts, even if the held state did not change.
    if (nav.dx == 0 && nav.dy == 0) {
        nav.dx = Sign(k.KeyDown(Key::Left) || pad.Down(PadButton::Left),
                      k.KeyDown(Key::Right) || pad.Down(PadButton::Right));
        if (nav.dx == 0)
            nav.dy =
                Sign(k.KeyDown(Key::Down) || pad.Down(PadButton::Down), k.KeyDown(Key::Up) || pad.Down(PadButton::Up));
    }

    nav.press = k.KeyDown(Key::Enter) || k.KeyDown(Key::Space) || pad.Down(PadButton::A);
    nav.back = k.KeyDown(Key::Escape) || pad.Down(PadButton::B);
    const bool shift = k.KeyHeld(Key::LeftShift) || k.KeyHeld(Key::RightShift);
    nav.next = k.KeyDown(Key::Tab) && !shift;
    nav.previous = k.KeyDown(Key::Tab) && shift;
    for (int n = 1; n <= 9; ++n)
        if (k.KeyDown(Key(int(Key::Num1) + n - 1))) nav.number = n;
    return nav;
}

}  // namespace hf
