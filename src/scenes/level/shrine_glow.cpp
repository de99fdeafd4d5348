/*
 * Fades a shrine's glow in while the hero is inside and out again afterwards, makes it pulse
 * through its tints, and plays the stones' frames.
 */
#include "scenes/level/shrine_glow.h"

#include <algorithm>
#include <cmath>

#include "hero/shrine_buffer.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

void ShrineGlow::Tick(float dt) {
    time_ += dt;
    const bool inside = shrine && shrine->HeroInside();
    // A full fade takes fadeSeconds; zero or less switches the glow in a single tick.
    const float step = fadeSeconds > 0 ? dt / fadeSeconds : 1;
    strength_ = std::clamp(strength_ + (inside ? step : -step), 0.f, 1.f);

    if (SpriteRenderer* g = glow.Get()) {
        g->Object().SetActive(strength_ > 0);
        const float breath = 0.5f + 0.5f * std::sin(time_ * 2 * kPi / pulseSeconds);
        Color tint = tints.empty() ? Color::White() : tints.front();
        if (tints.size() > 1) {
            // Half a breath on each colour in turn, blended between them.
            const float along = std::fmod(time_ / pulseSeconds, float(tints.size()));
            const size_t from = size_t(along) % tints.size();
            // With two tints, pulseSeconds 2 and time 3, along is 1.5: halfway from the second
            // tint back to the first.
            tint = Lerp(tints[from], tints[(from + 1) % tints.size()], along - std::floor(along));
        }
        tint.a = strength_ * (lowAlpha + (highAlpha - lowAlpha) * breath);
        g->color = tint;
    }

    const int frame = int(time_ * stoneFrameRate);
    // Each stone runs two frames ahead of the one before, wrapped to its own sprite's length.
    for (size_t i = 0; i < stones.size(); ++i)
        if (SpriteRenderer* s = stones[i].Get())
            if (const Sprite* sprite = s->GetSprite(); sprite && sprite->FrameCount() > 0)
                s->frame = (frame + int(i) * 2) % sprite->FrameCount();
}

}  // namespace hf
