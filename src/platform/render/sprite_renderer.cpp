/*
 * Turns a sprite name, a frame number and the object's transform into quads on the draw list. The
 * name is looked up in the current atlas on first need and the result is kept in resolved_ until
 * SetSprite brings another name. LocalCorners places the picture around its pivot, and both Bounds
 * and Emit carry those corners into the world, so the box matches what is drawn. Emit adds a
 * second quad over the sprite while a flash is running.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace hf {

SpriteRenderer::SpriteRenderer(std::string spriteName, int order)
    : sortingOrder(order), spriteName_(std::move(spriteName)) {}

void SpriteRenderer::SetSprite(std::string_view name, int frameIndex) {
    frame = frameIndex;
    if (name == spriteName_) return;
    spriteName_ = std::string(name);
    resolved_ = nullptr;
}

const Sprite* SpriteRenderer::GetSprite() const {
    if (!resolved_) {
        // Without an atlas resolved_ stays null, so the lookup is tried again on the next call.
        const SpriteAtlas* atlas = Renderer::CurrentAtlas();
        if (atlas) resolved_ = &atlas->Get(spriteName_);
    }
    return resolved_;
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
    hasSize_ = true;
    size_ = worldSize;
}

Vec2 SpriteRenderer::Size() const {
    if (hasSize_) return size_;
    const Sprite* s = GetSprite();
    return s ? s->WorldSize() : Vec2{};
}

void SpriteRenderer::LocalCorners(Vec2 (&c)[4]) const {
    const Sprite* s = GetSprite();
    if (!s) {
        for (auto& p : c) p = {};
        return;
    }
    // The pivot keeps its place relative to the picture when it is drawn at another size.
    Vec2 natural = s->WorldSize();
    Vec2 size = hasSize_ ? size_ : natural;
    float px = s->width > 0 ? s->pivot.x / s->width : 0.5f;
    float py = s->height > 0 ? s->pivot.y / s->height : 0.5f;
    // The pivot is the origin and y points up, while pivot.y counts down from the top. A 16 x 20
    // sprite with pivot 8, 19 drawn at size 2 x 4 has px 0.5 and py 0.95, giving left -1, right 1,
    // top 3.8 and bottom -0.2.
    float left = -px * size.x, right = (1 - px) * size.x;
    float top = py * size.y, bottom = -(1 - py) * size.y;
    // Mirroring about the pivot: the picture's left column lands on the right.
    if (flipX) left = -left, right = -right;
    if (flipY) top = -top, bottom = -bottom;
    c[0] = {left, bottom};
    c[1] = {right, bottom};
    c[2] = {right, top};
    c[3] = {left, top};
}

Rect SpriteRenderer::Bounds() const {
    Vec2 c[4];
    LocalCorners(c);
    const Affine& w = GetTransform().World();
    // Starts inside out so that the first corner sets both ends; taking all four corners keeps the
    // box right under rotation.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& p : c) {
        Vec2 q = w.Apply(Vec3(p)).XY();
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Emit(DrawList& list) {
    const Sprite* s = GetSprite();
    if (!s || color.a <= 0) return;
    Vec2 local[4];
    LocalCorners(local);
    const Affine& w = GetTransform().World();
    Vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = w.Apply(Vec3(local[i])).XY();
    if (!list.Visible(c)) return;
    const SpriteFrame& f = s->Frame(frame);
    float sortY = w.t.y;
    BlendMode blend = material.shader == Shader::Additive ? BlendMode::Additive : BlendMode::Alpha;
    // Flipping is in the corners, so the texture coordinates stay as they are.
    DrawItem& it = list.AddQuad(DrawSpace::World, c, f.image, color, sortingOrder, sortY, DrawKind::Sprite, blend);
    it.sprite = s;
    it.frame = frame;
    if (material.shader != Shader::Flash) return;
    float amount = Clamp01(material.GetFloat("_FlashAmount"));
    if (amount <= 0) return;
    Color flash = material.GetColor("_FlashColor");
    // Flash strength and tint opacity both scale the overlay: amount 0.5 on a sprite at alpha 0.5
    // leaves a quarter of the flash colour's own alpha.
    flash.a *= amount * color.a;
    DrawItem& over = list.AddQuad(DrawSpace::World, c, f.silhouette, flash, sortingOrder, sortY, DrawKind::Flash);
    over.sprite = s;
    over.frame = frame;
}

}  // namespace hf
