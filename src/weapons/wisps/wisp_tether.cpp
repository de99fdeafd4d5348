/*
 * Each frame this copies two flags from the wisp and draws a two-point line from its own position
 * to the chest, so it decides nothing about healing itself.
 */
#include "weapons/wisps/wisp_tether.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "weapons/wisps/wisp.h"

namespace hf {

void WispTether::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (!lineRenderer) lineRenderer = Object().Get<LineRenderer>();
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (player) playerChest = player->Child("SpawnPoint");
}

void WispTether::Tick(float /*dt*/) {
    if (!playerChest || !lineRenderer) return;
    tetherSpawn = GetTransform().Position();
    tetherTarget = playerChest->transform.Position();
    // Without a wisp the flags keep their last values; they start false, so the line stays hidden
    // until a wisp opens it.
    if (Wisp* w = wisp ? wisp->Get<Wisp>() : nullptr) {
        tetherIsOpen = w->tetherIsOpen;
        tetherIsBuffed = w->tetherIsBuffed;
    }
    if (!tetherIsOpen) {
        lineRenderer->SetEnabled(false);
        return;
    }
    lineRenderer->SetPosition(0, tetherSpawn);
    lineRenderer->SetPosition(1, tetherTarget);
    lineRenderer->SetEnabled(true);
    lineRenderer->colorGradient = tetherIsBuffed ? color2 : color1;
}

}  // namespace hf
