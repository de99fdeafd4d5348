#pragma once
// Draws one frame of a named sprite at its object's placement.
//
//   auto& sr = obj.Add<SpriteRenderer>("hero/dovizaz/idle");
//   sr.sortingOrder = 10;
//   sr.color = Color(1, 1, 1, 0.5f);   // half transparent
//   sr.SetSize({3, 1});                // stretched to 3 by 1 world units
#include <string>
#include <string_view>

#include "platform/render/animation_target.h"
#include "platform/render/color.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/view.h"

namespace hf {

struct Sprite;

class SpriteRenderer : public Drawable, public AnimationTarget {
public:
    explicit SpriteRenderer(std::string spriteName = {}, int order = 0);

    int frame = 0;
    Color color = Color::White();  // tint, alpha included
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    Material material;  // this renderer's own instance

    // Swaps the picture; the frame goes back to 0 unless given.
    void SetSprite(std::string_view name, int frameIndex = 0);
    const std::string& SpriteName() const { return spriteName_; }
    // The drawn sprite (the placeholder when the name is unknown); nullptr without a renderer.
    const Sprite* GetSprite() const;

    // Draws stretched to a size in world units (before the object's scale); ClearSize goes back
    // to the sprite's own size.
    void SetSize(Vec2 worldSize);
    void ClearSize() { hasSize_ = false; }
    bool HasSize() const { return hasSize_; }
    // Size in world units before the object's scale.
    Vec2 Size() const;
    // World-space bounding box of what is drawn.
    Rect Bounds() const;

    void Emit(DrawList& list) override;
    void ShowFrame(std::string_view sprite, int frameIndex) override { SetSprite(sprite, frameIndex); }
    void SetOpacity(float alpha) override { color.a = alpha; }

private:
    void LocalCorners(Vec2 (&out)[4]) const;
    std::string spriteName_;
    mutable const Sprite* resolved_ = nullptr;
    bool hasSize_ = false;
    Vec2 size_;
};

}  // namespace hf
