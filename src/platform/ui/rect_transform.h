#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas units (the screen canvas
// covers the window, laid out for 1920x1080, origin bottom-left, y up). Anchors are fractions of the parent's
// rectangle; the offsets move the element's lower-left and upper-right corners from their anchors.
//
//   rt.Place({1, 1}, {-40, -40}, {200, 80});   // 200x80, 40 units in from the top-right corner
//   rt.Stretch();                              // fills the parent
#include "platform/core/component.h"
#include "platform/render/view.h"

namespace hf {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50}, offsetMax{50, 50};
    Vec2 pivot{0.5f, 0.5f};  // used by Place()
    // Another place while the screen canvas is upright (a phone held in portrait), so a screen
    // laid out side by side can stack instead; Place() and Stretch() set the usual one.
    void PlacePortrait(Vec2 anchor, Vec2 position, Vec2 size);
    void StretchPortrait(float left, float bottom, float right, float top);
    bool HasPortraitPlace() const { return portrait_.has; }

    // Lay out inside the parent's safe part (away from a phone's notch and rounded corners);
    // for the HUD and controls, not for full-screen covers.
    bool insideSafeArea = false;

    // Anchors both corners at `anchor` and gives the element a size, its pivot at `position`
    // from the anchor.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0);
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    Vec2 Size() const { return CanvasRect().Max() - CanvasRect().Min(); }

    // The element's rectangle in its canvas's units.
    Rect CanvasRect() const;
    // The parent's rectangle (the canvas's for a top element).
    Rect ParentRect() const;

    // Whether screen canvases are upright now (taller than wide).
    static bool Upright();

private:
    struct Placement {
        bool has = false;
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    } portrait_;
};

// The rectangle of any object under a canvas: its RectTransform's, else its parent's.
Rect CanvasRectOf(const GameObject& object);

// The left and right insets of an element, as a layout tool sets them.
void SetLeft(RectTransform& element, float left);    // offsetMin = (left, offsetMin.y)
void SetRight(RectTransform& element, float right);  // offsetMax = (-right, offsetMax.y)

}  // namespace hf
