#pragma once
// A picture in a UI rectangle: a sprite stretched to it, or a flat colour without one. A filled
// image shows only `fillAmount` of itself (health and experience bars).
#include <string>

#include "platform/render/animation_target.h"
#include "platform/ui/ui_element.h"

namespace hf {

struct Sprite;

enum class FillMethod { None, Horizontal, Vertical };

class Image : public UiElement, public AnimationTarget {
public:
    explicit Image(std::string spriteName = {}, Color c = Color::White());

    std::string sprite;  // empty: flat colour
    int frame = 0;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1 from the left (horizontal) or bottom (vertical)
    // Sliced drawing for panels: this many sprite pixels at each edge keep their size (drawn
    // `slicePixelSize` canvas units per pixel) while the middle stretches.
    int sliceBorder = 0;
    float slicePixelSize = 4;
    // Presses land only where the sprite's opacity is at least this (0: the whole rectangle).
    float alphaHitTestMinimumThreshold = 0;

    // Buttons tint their picture for the pressed and disabled looks.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }

    const Sprite* GetSprite() const;
    void ShowFrame(std::string_view name, int frameIndex) override { sprite = std::string(name), frame = frameIndex; }
    void SetOpacity(float alpha) override { color.a = alpha; }
    void Paint(UiPainter& painter) override;
    bool HitTest(Vec2 canvasPoint) const override;

private:
    Color stateTint_ = Color::White();
};

}  // namespace hf
