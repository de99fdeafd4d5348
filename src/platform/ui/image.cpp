#include "platform/ui/image.h"

#include <cmath>

#include "platform/render/renderer.h"

namespace hf {

Image::Image(std::string spriteName, Color c) : sprite(std::move(spriteName)), color(c) { raycastTarget = true; }

const Sprite* Image::GetSprite() const {
    if (sprite.empty()) return nullptr;
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    return atlas ? &atlas->Get(sprite) : nullptr;
}

void Image::Paint(UiPainter& painter) {
    Rect r = CanvasRect();
    Rect part{0, 0, 1, 1};
    float fill = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Horizontal) r.w *= fill, part.w = fill;
    if (fillMethod == FillMethod::Vertical) r.h *= fill, part.h = fill;
    if (r.w <= 0 || r.h <= 0) return;
    Color c = color * stateTint_;
    if (const Sprite* s = GetSprite()) painter.Quad(r, s->Frame(frame).image, part, c);
    else painter.Flat(r, c);
}

bool Image::HitTest(Vec2 p) const {
    Rect r = CanvasRect();
    if (!r.Contains(p)) return false;
    const Sprite* s = GetSprite();
    if (alphaHitTestMinimumThreshold <= 0 || !s || r.w <= 0 || r.h <= 0) return true;
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    int x = int(std::floor((p.x - r.x) / r.w * s->width));
    int y = int(std::floor((1 - (p.y - r.y) / r.h) * s->height));
    if (x >= s->width) x = s->width - 1;
    if (y >= s->height) y = s->height - 1;
    return atlas->AlphaAt(*s, frame, x, y) >= alphaHitTestMinimumThreshold;
}

}  // namespace hf
