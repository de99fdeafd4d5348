/*
 * Keeps the window size and safe insets in globals shared by all callers.
 */
#include "platform/render/screen.h"

namespace hf::Screen {

namespace {
Vec2 g_size{1280, 720};
Insets g_safe;
}  // namespace

Insets SafeInsets() {
    return g_safe;
}
void SetSafeInsets(Insets pixels) {
    g_safe = pixels;
}

Vec2 Size() {
    return g_size;
}
void SetSize(Vec2 pixels) {
    // Sizes below one pixel are ignored, so Size never returns 0.
    if (pixels.x >= 1 && pixels.y >= 1) g_size = pixels;
}

}  // namespace hf::Screen
