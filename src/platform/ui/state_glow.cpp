/*
 * Fades a glow in and out with an animator state and draws it with a slow pulse. LateTick advances
 * strength_ and phase_ and switches the companion objects at once, without the fade; Paint only
 * reads the two numbers.
 */
#include "platform/ui/state_glow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_atlas.h"

namespace hf {

void StateGlow::OnStart() {
    if (!animator) animator = Object().Get<Animator>();
    for (auto& o : showWith)
        if (o) o->SetActive(Glowing());
}

bool StateGlow::Glowing() const {
    return animator && animator->IsInState(state);
}

void StateGlow::LateTick(float) {
    const float dt = Time().unscaledDeltaTime;
    const bool on = Glowing();
    // A share of the whole fade: 0.035 s of a 0.35 s fade adds 0.1. A fade time of 0 jumps
    // straight to the end.
    const float step = fadeSeconds > 0 ? dt / fadeSeconds : 1;
    strength_ = on ? std::min(1.0f, strength_ + step) : std::max(0.0f, strength_ - step);
    phase_ = std::fmod(phase_ + (pulseSeconds > 0 ? dt / pulseSeconds : 0), 1.0f);
    for (auto& o : showWith)
        if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void StateGlow::Paint(UiPainter& painter) {
    if (strength_ <= 0 || !painter.Atlas()) return;
    const float breath = 0.85f + 0.15f * std::sin(phase_ * 6.2831853f);
    Rect r = CanvasRect();
    // breath runs from 0.7 to 1, so grow is never positive. At 0.7 a width of 200 gives -30: the
    // glow is 170 wide, inset by 15 on each side.
    const float grow = (breath - 1) * r.w * 0.5f;
    r = {r.x - grow / 2, r.y - grow / 2, r.w + grow, r.h + grow};
    painter.Quad(r, painter.Atlas()->Glow(), color.WithAlpha(color.a * strength_ * breath));
}

}  // namespace hf
