/*
 * Each frame this copies the wisp's two flags, then places, turns and stretches its sprite between
 * the wisp's object and the chest. The layout is renewed even while the tether is hidden, so it is
 * already right in the frame that shows it.
 */
#include "weapons/wisps/wisp_tether_sprite_animation.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/wisps/wisp.h"

namespace hf {

void WispTetherSpriteAnimation::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) playerChest = player->Child("SpawnPoint");
    if (!spriteRenderer) spriteRenderer = Object().Get<SpriteRenderer>();
    if (!anim) anim = Object().Get<Animator>();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void WispTetherSpriteAnimation::Tick(float /*dt*/) {
    if (!wisp || !playerChest || !spriteRenderer) return;
    if (Wisp* w = wisp->Get<Wisp>()) {
        tetherIsOpen = w->tetherIsOpen;
        tetherIsBuffed = w->tetherIsBuffed;
    }
    const Vec2 from = wisp->Position2D(), to = playerChest->Position2D();
    const Vec2 mid = (from + to) * 0.5f;
    GetTransform().SetPosition({mid.x, mid.y, 0});
    // The factor turns radians into degrees: from (0, 0) to (3, 3) gives 45 degrees, a middle of
    // (1.5, 1.5) and a length of about 4.24.
    angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    GetTransform().SetEulerAngles({0, 0, angle});
    tileNumber = Distance(from, to);
    spriteRenderer->SetSize({tileNumber, 1});
    if (tetherIsOpen) {
        if (anim) {
            anim->SetEnabled(true);
            anim->SetBool("wispTetherBelow30", tetherIsBuffed);
        }
        spriteRenderer->SetEnabled(true);
    } else {
        if (anim) {
            anim->Rebind();
            anim->SetEnabled(false);
        }
        spriteRenderer->SetEnabled(false);
    }
}

}  // namespace hf
