/*
 * Converts canvas rectangles and texts into draw items, and holds the default hit test of UI
 * elements. Quad() and Text() first drop what is invisible or outside the clip, then add an item
 * and set its corners through ToSpace(), which applies a world canvas's placement and scale. Quads
 * are cropped at the clip's edge, while texts are drawn whole or not at all.
 */
#include "platform/ui/ui_element.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/text_layout.h"
#include "platform/ui/canvas.h"

namespace hf {

UiPainter::UiPainter(DrawList& list, const Canvas& canvas)
    : list_(list),
      canvas_(canvas),
      space_(canvas.Space()),
      placement_(World() ? canvas.GetTransform().World() : Affine{}),
      scale_(canvas.worldScale) {
    if (World()) sortY_ = ToSpace(canvas.RootRect().Min()).y;
}

void UiPainter::Corners(const Rect& r, Vec2 (&c)[4]) const {
    // The order is bottom-left, bottom-right, top-right, top-left, in canvas terms.
    c[0] = ToSpace({r.x, r.y});
    c[1] = ToSpace({r.x + r.w, r.y});
    c[2] = ToSpace({r.x + r.w, r.y + r.h});
    c[3] = ToSpace({r.x, r.y + r.h});
}

bool UiPainter::InView(const Rect& r) const {
    Vec2 c[4];
    Corners(r, c);
    return list_.Visible(c);
}

bool UiPainter::Outside(const Rect& r) const {
    return r.x > clip_.x + clip_.w || r.x + r.w < clip_.x || r.y > clip_.y + clip_.h || r.y + r.h < clip_.y;
}

void UiPainter::Quad(Rect r, const AtlasRect& uv, Color color) {
    Quad(r, uv, {0, 0, 1, 1}, color);
}

void UiPainter::Quad(Rect r, const AtlasRect& uv, Rect part, Color color) {
    if (color.a <= 0 || r.w <= 0 || r.h <= 0 || Outside(r)) return;
    // Crop to the clip, taking the same share off the picture.
    float x0 = std::max(r.x, clip_.x), x1 = std::min(r.x + r.w, clip_.x + clip_.w);
    float y0 = std::max(r.y, clip_.y), y1 = std::min(r.y + r.h, clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return;
    if (x0 != r.x || x1 != r.x + r.w || y0 != r.y || y1 != r.y + r.h) {
        // If the clip hides the left 25 of a quad 100 wide, the full part {0, 0, 1, 1} becomes x
        // 0.25 and width 0.75. This has to happen before r is overwritten, as the shares refer to
        // the uncropped size.
        Rect cropped{part.x + part.w * (x0 - r.x) / r.w, part.y + part.h * (y0 - r.y) / r.h, part.w * (x1 - x0) / r.w,
                     part.h * (y1 - y0) / r.h};
        part = cropped;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    Vec2 c[4];
    Corners(r, c);
    DrawItem& it = list_.AddQuad(space_, c, uv, color, canvas_.sortingOrder, sortY_, DrawKind::Quad);
    // uvPart is measured from the bottom-left like the rectangle; atlas rows run downwards.
    it.u0 = uv.x + uv.w * part.x;
    it.u1 = uv.x + uv.w * (part.x + part.w);
    // The vertical axis is flipped: a part with y 0.25 and height 0.75 covers the upper three
    // quarters, from uv.y to uv.y + 0.75 * uv.h.
    it.v1 = uv.y + uv.h * (1 - part.y);
    it.v0 = uv.y + uv.h * (1 - part.y - part.h);
}

void UiPainter::Flat(Rect r, Color color) {
    // Stretching one texel over the rectangle gives solid fills the same cropping as pictures.
    if (const SpriteAtlas* a = list_.Atlas()) Quad(r, a->FlatTexel(), color);
}

void UiPainter::Text(Rect r, TextDraw&& text) {
    if (text.text.empty() || text.style.color.a <= 0 || Outside(r)) return;
    // A text is not cut: inside a clip it shows only while it fits whole.
    if (r.x < clip_.x - 0.5f || r.y < clip_.y - 0.5f || r.x + r.w > clip_.x + clip_.w + 0.5f ||
        r.y + r.h > clip_.y + clip_.h + 0.5f)
        return;
    Rect spaceRect = r;
    // Sizes become world units; the corners carry any rotation or mirror of the canvas.
    SettleTextStyle(text.style, World() ? scale_ : 1);
    DrawItem& it = list_.AddText(space_, spaceRect, std::move(text), canvas_.sortingOrder, sortY_);
    Corners(r, it.corners);
}

void SettleTextStyle(TextStyle& style, float scale) {
    // The floor is worked out while sizes are still in canvas units, then scaled with the rest
    // below.
    if (style.shrinkToFit) style.minSize = MinTextSize(style);
    if (scale == 1) return;
    style.size *= scale;
    style.outlineWidth *= scale;
    style.minSize *= scale;
}

bool UiElement::HitTest(Vec2 p) const {
    return CanvasRect().Contains(p);
}

Canvas* UiElement::GetCanvas() const {
    return Object().GetInParent<Canvas>();
}

}  // namespace hf
