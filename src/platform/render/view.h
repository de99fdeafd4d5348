#pragma once
// The numbers that map world units and canvas units to window pixels for one frame.
//
// Screen points are window pixels with the origin at the bottom-left and y up. The world camera
// is orthographic: `orthographicSize` world units from the view's centre to its top edge, shown
// in the camera's normalized viewport rectangle.
//
// The screen canvas covers the whole window (origin bottom-left, y up). Its layouts are made for
// a 1920x1080 reference: a landscape window shows that reference as large as it fits and gives
// the rest of its width or height to the canvas, so a 2400x1080 phone has a canvas of 2400x1080
// units and a 4:3 window one of 1920x1440. A portrait window is scaled by its shorter side (the
// width shows kPortraitWidth units), so its texts stay readable.
#include "platform/core/math.h"

namespace hf {

constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;
constexpr float kPortraitWidth = 1600;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

// The largest rectangle of the given aspect (width / height) centred in `outer`.
Rect FitAspect(Rect outer, float aspect);

struct View {
    Vec2 screenSize{1280, 720};  // window pixels
    Vec2 center;                 // world point at the middle of the viewport
    float orthographicSize = 7;
    Rect viewport{0, 0, 1, 1};  // normalized, y from the bottom

    Rect ViewportPixels() const;
    float PixelsPerUnit() const;
    // World rectangle the camera shows.
    Rect WorldBounds() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    // The screen canvas's rectangle in window pixels (the whole window), its scale (pixels per
    // canvas unit) and its size in canvas units.
    Rect CanvasPixels() const { return {0, 0, screenSize.x, screenSize.y}; }
    float CanvasScale() const;
    Vec2 CanvasSize() const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
};

}  // namespace hf
