#pragma once
// The base of UI components: something painted inside its object's rectangle and, when it is a
// raycast target, something a pointer can land on. Interactive elements (buttons, sliders,
// joysticks...) take the pointer's press, drags and release.
#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace hf {

class Canvas;

// Paints into the frame for one canvas, converting canvas units to the canvas's space.
class UiPainter {
public:
    UiPainter(DrawList& list, const Canvas& canvas);
    void Quad(Rect r, const AtlasRect& uv, Color color);
    // A sub-rectangle of the texture: uv fractions 0..1 across `uv`.
    void Quad(Rect r, const AtlasRect& uv, Rect uvPart, Color color);
    void Flat(Rect r, Color color);
    void Text(Rect r, TextDraw&& text);
    // Items wholly outside this rectangle are skipped (a scrolling list's view).
    void SetClip(const Rect* clip) { clip_ = clip ? *clip : Rect{-1e9f, -1e9f, 2e9f, 2e9f}; }
    const Rect& Clip() const { return clip_; }
    const SpriteAtlas* Atlas() const { return list_.Atlas(); }
    // Whether any of a canvas rectangle falls inside the view.
    bool InView(const Rect& r) const;

private:
    bool Outside(const Rect& r) const;
    // A canvas point in the canvas's draw space (Canvas::ToSpace with the placement read once).
    bool World() const { return space_ == DrawSpace::World; }
    Vec2 ToSpace(Vec2 p) const { return World() ? placement_.Apply(Vec3(p * scale_)).XY() : p; }
    void Corners(const Rect& r, Vec2 (&c)[4]) const;
    DrawList& list_;
    const Canvas& canvas_;
    DrawSpace space_;
    Affine placement_;  // world canvases: the canvas object's placement, read once per paint
    float scale_;
    float sortY_ = 0;  // world canvases sort by their rectangle's lower edge
    Rect clip_{-1e9f, -1e9f, 2e9f, 2e9f};
};

// The look a painted text takes into the frame: its shrink floor worked out and, for a world
// canvas, every size in world units (`scale` of them per canvas unit; 1 on the screen).
void SettleTextStyle(TextStyle& style, float scale);

// What an interactive element hears about a pointer, in canvas units.
struct UiPointer {
    long id = 0;
    Vec2 position;       // now
    Vec2 pressPosition;  // where it went down
};

class UiElement : public Component {
public:
    bool raycastTarget = false;

    virtual void Paint(UiPainter& /*painter*/) {}
    // Whether a press at this canvas point lands on the element (its rectangle by default).
    virtual bool HitTest(Vec2 canvasPoint) const;
    // Interactive elements answer true and get the pointer callbacks.
    virtual bool Interactive() const { return false; }
    // Elements that follow a drag (sliders, sticks, lists). A press on anything else that turns
    // into a drag is handed to the nearest such parent, so rows of a list still scroll it.
    virtual bool FollowsDrag() const { return false; }
    virtual void OnPointerDown(const UiPointer& /*p*/) {}
    virtual void OnPointerDrag(const UiPointer& /*p*/) {}
    // `inside`: the pointer was released over the element.
    virtual void OnPointerUp(const UiPointer& /*p*/, bool /*inside*/) {}
    // Scroll wheel steps while the mouse is over the element.
    virtual void OnScroll(float /*steps*/) {}
    // Another element was pressed (text fields lose their focus).
    virtual void OnDeselect() {}

    Rect CanvasRect() const { return CanvasRectOf(Object()); }
    Canvas* GetCanvas() const;
};

}  // namespace hf
