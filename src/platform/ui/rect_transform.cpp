/*
 * Works out where an element lies on its canvas from anchors, offsets and its parent's rectangle.
 * CanvasRect() asks ParentRect(), which asks CanvasRectOf() for the parent, and so on upwards
 * until a canvas or the top of the hierarchy ends the climb. Nothing is cached, so a changed
 * anchor or offset shows in the next call, at the cost of a walk up the tree each time.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace hf {

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    // The pivot is read only here, so changing it later moves nothing. With pivot {1, 1}, position
    // {-40, -40} and size {200, 80}, the offsets become {-240, -120} and {-40, -40}.
    offsetMin = position - Vec2{size.x * pivot.x, size.y * pivot.y};
    offsetMax = offsetMin + size;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
}

void RectTransform::PlacePortrait(Vec2 anchor, Vec2 position, Vec2 size) {
    portrait_.has = true;
    portrait_.anchorMin = portrait_.anchorMax = anchor;
    portrait_.offsetMin = position - Vec2{size.x * pivot.x, size.y * pivot.y};
    portrait_.offsetMax = portrait_.offsetMin + size;
}

void RectTransform::StretchPortrait(float left, float bottom, float right, float top) {
    portrait_.has = true;
    portrait_.anchorMin = {0, 0};
    portrait_.anchorMax = {1, 1};
    portrait_.offsetMin = {left, bottom};
    portrait_.offsetMax = {-right, -top};
}

bool RectTransform::Upright() {
    Vec2 size = Canvas::ScreenCanvasSize();
    // A square canvas counts as not upright and keeps the usual placement.
    return size.y > size.x;
}

Rect CanvasRectOf(const GameObject& object) {
    // The canvas comes first because its own object is the root of the layout, whatever
    // RectTransform it also carries. Objects with neither component pass their parent's rectangle
    // through.
    if (const Canvas* c = object.Get<Canvas>()) return c->RootRect();
    if (const RectTransform* r = object.Get<RectTransform>()) return r->CanvasRect();
    if (const GameObject* parent = object.transform.Parent()) return CanvasRectOf(*parent);
    Vec2 size = Canvas::ScreenCanvasSize();
    return {0, 0, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Object().transform.Parent();
    Rect p;
    if (parent) {
        p = CanvasRectOf(*parent);
    } else {
        Vec2 size = Canvas::ScreenCanvasSize();
        p = {0, 0, size.x, size.y};
    }
    if (insideSafeArea) {
        const Canvas* c = Object().GetInParent<Canvas>();
        // The safe area belongs to the screen, so elements on other kinds of canvas ignore the
        // flag.
        if (!c || c->renderMode == RenderMode::ScreenSpace) p = Canvas::SafeArea(p);
    }
    return p;
}

Rect RectTransform::CanvasRect() const {
    if (const Canvas* c = Object().Get<Canvas>()) return c->RootRect();
    Rect p = ParentRect();
    const bool upright = portrait_.has && Upright();
    const Vec2 aMin = upright ? portrait_.anchorMin : anchorMin, aMax = upright ? portrait_.anchorMax : anchorMax;
    const Vec2 oMin = upright ? portrait_.offsetMin : offsetMin, oMax = upright ? portrait_.offsetMax : offsetMax;
    // Each corner is the parent's origin plus a fraction of its size plus the offset. In a parent
    // 1920 wide, anchors 0 and 1 with offsets 10 and -10 give 10 to 1910, a width of 1900.
    Vec2 lo{p.x + p.w * aMin.x + oMin.x, p.y + p.h * aMin.y + oMin.y};
    Vec2 hi{p.x + p.w * aMax.x + oMax.x, p.y + p.h * aMax.y + oMax.y};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SetLeft(RectTransform& element, float left) {
    element.offsetMin = {left, element.offsetMin.y};
}
void SetRight(RectTransform& element, float right) {
    element.offsetMax = {-right, element.offsetMax.y};
}

}  // namespace hf
