#pragma once
// How a shrine shows that the hero stands in it: a ring of light over its stones fades in and
// breathes while the hero is inside, and the crystals above its standing stones shimmer all
// the time. A shrine of two colours lets its glow drift from one colour to the other.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/color.h"

namespace hf {

class ShrineBuffer;
class SpriteRenderer;

class ShrineGlow : public Component {
public:
    Handle<ShrineBuffer> shrine;
    Handle<SpriteRenderer> glow;
    std::vector<Handle<SpriteRenderer>> stones;
    std::vector<Color> tints;   // one per colour of the shrine
    float fadeSeconds = 0.25f;  // to full light and back
    float pulseSeconds = 1.4f;  // one breath
    float lowAlpha = 0.55f;     // the breath between these, at full light
    float highAlpha = 0.95f;
    float stoneFrameRate = 5;  // crystal frames a second

    void Tick(float dt) override;

    float Strength() const { return strength_; }

private:
    float strength_ = 0;
    float time_ = 0;
};

}  // namespace hf
