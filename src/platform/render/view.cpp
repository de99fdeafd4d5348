/*
 * Converts points between window pixels, world units and canvas units. Both world conversions
 * start from ViewportPixels and PixelsPerUnit and both canvas conversions from CanvasScale, so the
 * two directions undo each other. Nothing is cached: a changed View field counts from the next
 * call.
 */
#include "platform/render/view.h"

#include <algorithm>

namespace hf {

// Tries the full width first and falls back to the full height when that is too tall: 2400x1080 at
// 16:9 would need a height of 1350, so it becomes 1920x1080, moved 240 to the right.
Rect FitAspect(Rect outer, float aspect) {
    if (outer.w <= 0 || outer.h <= 0) return {outer.x, outer.y, 0, 0};
    float w = outer.w, h = outer.w / aspect;
    if (h > outer.h) {
        h = outer.h;
        w = h * aspect;
    }
    return {outer.x + (outer.w - w) / 2, outer.y + (outer.h - h) / 2, w, h};
}

Rect View::ViewportPixels() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.w * screenSize.x, viewport.h * screenSize.y};
}

float View::PixelsPerUnit() const {
    // The floor keeps the division below finite when the size is zero or negative.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return ViewportPixels().h / (2 * size);
}

Rect View::WorldBounds() const {
    Rect vp = ViewportPixels();
    float ppu = PixelsPerUnit();
    float halfW = ppu > 0 ? vp.w / ppu / 2 : 0;
    return {center.x - halfW, center.y - orthographicSize, 2 * halfW, 2 * orthographicSize};
}

Vec2 View::WorldToScreen(Vec2 world) const {
    Rect vp = ViewportPixels();
    float ppu = PixelsPerUnit();
    return {vp.x + vp.w / 2 + (world.x - center.x) * ppu, vp.y + vp.h / 2 + (world.y - center.y) * ppu};
}

Vec2 View::ScreenToWorld(Vec2 screen) const {
    Rect vp = ViewportPixels();
    float ppu = PixelsPerUnit();
    if (ppu <= 0) return center;
    return {center.x + (screen.x - vp.x - vp.w / 2) / ppu, center.y + (screen.y - vp.y - vp.h / 2) / ppu};
}

float View::CanvasScale() const {
    if (screenSize.x <= 0 || screenSize.y <= 0) return 0;
    if (screenSize.x < screenSize.y) return std::min(screenSize.x / kPortraitWidth, screenSize.y / kCanvasHeight);
    return std::min(screenSize.x / kCanvasWidth, screenSize.y / kCanvasHeight);
}

Vec2 View::CanvasSize() const {
    float s = CanvasScale();
    // A window without area has scale 0; the reference size is returned so that nothing is divided
    // by it.
    if (s <= 0) return {kCanvasWidth, kCanvasHeight};
    return {screenSize.x / s, screenSize.y / s};
}

Vec2 View::CanvasToScreen(Vec2 canvas) const {
    float s = CanvasScale();
    return {canvas.x * s, canvas.y * s};
}

Vec2 View::ScreenToCanvas(Vec2 screen) const {
    float s = CanvasScale();
    if (s <= 0) return {};
    return {screen.x / s, screen.y / s};
}

}  // namespace hf
