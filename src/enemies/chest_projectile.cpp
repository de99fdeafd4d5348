/*
 * Opens the chest on the hero's touch and removes it; without a LevelUpUpgradeScript instance the
 * chest still disappears, with nothing opened.
 */
#include "enemies/chest_projectile.h"

#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "progression/level_up_upgrade_script.h"

namespace hf {

void ChestProjectile::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    if (LevelUpUpgradeScript::Instance) LevelUpUpgradeScript::Instance->OpenChest();
    GetScene().Destroy(Object());
}

}  // namespace hf
