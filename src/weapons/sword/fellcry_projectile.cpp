/*
 * Runs the plain blade's start, then switches on its trail if it has one.
 */
#include "weapons/sword/fellcry_projectile.h"

#include "hero/ghost_effect.h"

namespace hf {

void FellcryProjectile::OnStart() {
    SwordProjectile::OnStart();
    if (ghost) ghost->makeGhost = true;
}

}  // namespace hf
