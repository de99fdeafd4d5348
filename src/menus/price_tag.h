#pragma once
// Colours the price shown by the Text on its object: gold while the saved gold covers it, red
// while it does not, so a player sees before pressing Buy whether the purchase can happen.
#include "platform/core/component.h"
#include "platform/render/color.h"

namespace hf {

class PriceTag : public Component {
public:
    Color affordable = Color::Bytes(255, 214, 110);
    Color tooExpensive = Color::Bytes(255, 96, 80);

    void LateTick(float dt) override;
};

}  // namespace hf
