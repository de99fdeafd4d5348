/*
 * Starts as a plain blade, then turns on the trail and multiplies the speed once by the hero's
 * projectile speed.
 */
#include "weapons/sword/king_slayer_projectile.h"

#include "hero/char_health.h"
#include "hero/ghost_effect.h"
#include "platform/core/game_object.h"

namespace hf {

void KingSlayerProjectile::OnStart() {
    // Must come first: it finds the player that the speed lookup below needs.
    SwordProjectile::OnStart();
    if (ghost) ghost->makeGhost = true;
    if (player) charHealth = player->Get<CharHealth>();
    if (charHealth) speed *= charHealth->projectileSpeedMultiplier;
}

}  // namespace hf
