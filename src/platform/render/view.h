#pragma once
// The numbers that map world units and canvas units to window pixels for one frame.
//
// Screen points are window pixels with the origin at the bottom-left and y up. The world camera
// is orthographic: `orthographicSize` world units from the view's centre to its top edge, shown
// in the camera's normalized viewport rectangle. The screen canvas is a 1920x1080 reference
// (origin bottom-left, y up) scaled into the largest 16:9 rectangle that fits the window.
#include "platform/core/math.h"

namespace hf {

constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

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

    // The screen canvas's rectangle in window pixels, and the canvas scale (pixels per unit).
    Rect CanvasPixels() const { return FitAspect({0, 0, screenSize.x, screenSize.y}, kCanvasWidth / kCanvasHeight); }
    float CanvasScale() const { return CanvasPixels().w / kCanvasWidth; }
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
};

}  // namespace hf
