/*
 * Drops copies of a sprite at intervals, each of which then fades and destroys itself through its
 * own GhostFade. The countdown runs only while makeGhost is on.
 */
#include "hero/ghost_effect.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "save/saved_keys.h"

namespace hf {

void GhostEffect::OnStart() {
    ghostDelaySeconds = ghostDelay;
    effectsAreOn = Settings().Get(saved::Effects) == 1;
    if (!currentSprite) currentSprite = Object().Get<SpriteRenderer>();
}

void GhostEffect::Tick(float dt) {
    if (!makeGhost) return;
    // The frame that uses up the delay still returns, so the ghost comes one tick later: 0.08 s at
    // 0.03 s per frame spawns on the fourth tick.
    if (ghostDelaySeconds > 0) {
        ghostDelaySeconds -= dt;
        return;
    }
    Transform& t = GetTransform();
    currentGhost = GetScene().Instantiate(ghost, t.Position(), t.Rotation());
    if (currentGhost) {
        currentGhost->transform.SetLocalScale(t.LocalScale());
        if (auto* copy = currentGhost->Get<SpriteRenderer>(); copy && currentSprite) {
            copy->SetSprite(currentSprite->SpriteName(), currentSprite->frame);
            copy->sortingOrder = currentSprite->sortingOrder - (isPlayer ? 10 : 1);
        }
    }
    ghostDelaySeconds = ghostDelay;
}

void GhostFade::OnStart() {
    if (auto* sr = Object().Get<SpriteRenderer>()) sr->color = Color(1, 1, 1, startAlpha);
}

void GhostFade::Tick(float dt) {
    age_ += dt;
    // With the defaults, alpha falls from 0.45 to 0.225 at 0.175 s and to 0 at 0.35 s.
    if (auto* sr = Object().Get<SpriteRenderer>()) sr->color.a = startAlpha * (1 - Clamp01(age_ / fadeSeconds));
    if (age_ >= fadeSeconds) GetScene().Destroy(Object());
}

}  // namespace hf
