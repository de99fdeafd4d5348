#pragma once
// The window's size in pixels (1280x720 headless unless a test sets another) and its safe area.
#include "platform/core/math.h"

namespace hf::Screen {

Vec2 Size();
inline int Width() {
    return int(Size().x);
}
inline int Height() {
    return int(Size().y);
}
// Headless and tests: pretend the window has this size.
void SetSize(Vec2 pixels);

// The band along each edge that a phone's notch, rounded corners or gesture bar may hide, in
// window pixels (zero on a desktop). Controls the player must reach stay inside it.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};
Insets SafeInsets();
void SetSafeInsets(Insets pixels);

}  // namespace hf::Screen
