#pragma once
// The window's size in pixels (1280x720 headless unless a test sets another).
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

}  // namespace hf::Screen
