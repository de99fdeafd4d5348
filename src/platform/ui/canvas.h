#pragma once
// The root of a UI tree. A screen canvas covers the whole window, laid out for a 1920x1080
// reference (see View::CanvasSize: a wider or taller window widens or heightens the canvas, so
// an element anchored to an edge sits at the window's edge); a world canvas is a panel of `worldSize` canvas units at
// its object's place in the world (pop-ups over the hero), drawn `worldScale` world units per canvas unit. Elements
// paint in hierarchy order: parents first, then children in order.
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/view.h"

namespace hf {

class UiElement;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Drawable {
public:
    explicit Canvas(RenderMode mode = RenderMode::ScreenSpace) : renderMode(mode) {}

    RenderMode renderMode;
    int sortingOrder = 0;        // higher canvases draw (and take presses) above lower ones
    Vec2 worldSize{200, 100};    // world canvases: size in canvas units
    float worldScale = 0.01f;    // world canvases: world units per canvas unit
    Handle<Camera> worldCamera;  // world canvases: the camera pointers are seen through
    // World canvases whose content stays inside their rectangle (a pop-up's number) may skip
    // painting while that rectangle is out of view: a horde's pop-ups mostly are.
    bool skipWhenOutOfView = false;

    Rect RootRect() const;
    // The screen canvas's size in canvas units for the current window.
    static Vec2 ScreenCanvasSize();
    // The part of a screen-canvas rectangle outside the window's unsafe edges (Screen::SafeInsets).
    static Rect SafeArea(Rect r);
    DrawSpace Space() const { return renderMode == RenderMode::ScreenSpace ? DrawSpace::Screen : DrawSpace::World; }
    // A canvas point in the canvas's draw space.
    Vec2 ToSpace(Vec2 canvasPoint) const;
    // A screen point (window pixels, origin bottom-left) in canvas units.
    Vec2 ScreenToCanvas(Vec2 screen) const;

    // The topmost raycast target under a canvas point, or nullptr.
    UiElement* Raycast(Vec2 canvasPoint) const;

    void Emit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Live canvases, in no particular order.
    static const std::vector<Canvas*>& All();

private:
    void Unregister();
    bool listed_ = false;
};

}  // namespace hf
