/*
 * Paints a sprite or flat colour into the element's rectangle, whole, partly filled or cut into
 * nine pieces, and tests presses against the rectangle or the sprite's opacity. The sprite is
 * looked up by name at each use, so changing the name or frame shows at the next paint.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"

namespace hf {

Image::Image(std::string spriteName, Color c) : sprite(std::move(spriteName)), color(c) {
    raycastTarget = true;
}

const Sprite* Image::GetSprite() const {
    if (sprite.empty()) return nullptr;
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    return atlas ? &atlas->Get(sprite) : nullptr;
}

void Image::Paint(UiPainter& painter) {
    Rect r = CanvasRect();
    Rect part{0, 0, 1, 1};
    float fill = Clamp01(fillAmount);
    // Rectangle and sprite part shrink together, so the picture is cropped rather than squeezed: a
    // fill of 0.25 on a width of 200 draws 50 units showing the left quarter.
    if (fillMethod == FillMethod::Horizontal) r.w *= fill, part.w = fill;
    if (fillMethod == FillMethod::Vertical) r.h *= fill, part.h = fill;
    if (r.w <= 0 || r.h <= 0) return;
    Color c = color * stateTint_;
    const Sprite* s = GetSprite();
    if (!s) {
        painter.Flat(r, c);
        return;
    }
    const AtlasRect& uv = s->Frame(frame).image;
    // Borders that meet or overlap leave no middle to stretch: a border of 16 on a 32-pixel sprite
    // draws as one quad.
    if (sliceBorder <= 0 || fillMethod != FillMethod::None || 2 * sliceBorder >= std::min(s->width, s->height)) {
        painter.Quad(r, uv, part, c);
        return;
    }
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    float bu = float(sliceBorder) / s->width, bv = float(sliceBorder) / s->height;
    // Limited to half of each side so opposite corners never overlap: border 8 at 4 units per
    // pixel is 32, but a panel 40 high cuts it to 20.
    float b = std::min({sliceBorder * slicePixelSize, r.w / 2, r.h / 2});
    const float xs[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - b, r.y + r.h};
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            painter.Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uv,
                         {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
}

bool Image::HitTest(Vec2 p) const {
    Rect r = CanvasRect();
    if (!r.Contains(p)) return false;
    const Sprite* s = GetSprite();
    if (alphaHitTestMinimumThreshold <= 0 || !s || r.w <= 0 || r.h <= 0) return true;
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    int x = int(std::floor((p.x - r.x) / r.w * s->width));
    // Canvas y grows upwards while sprite rows count from the top, hence the flip. At the bottom
    // edge the result equals the height, one row too far, so it is clamped below.
    int y = int(std::floor((1 - (p.y - r.y) / r.h) * s->height));
    if (x >= s->width) x = s->width - 1;
    if (y >= s->height) y = s->height - 1;
    return atlas->AlphaAt(*s, frame, x, y) >= alphaHitTestMinimumThreshold;
}

}  // namespace hf
