/*
 * Hurts and slows what the strike touches, using values the controller sets right after making it,
 * and schedules its own removal at the start.
 */
#include "weapons/heart_of_lightning/heart_of_lightning_projectile.h"

#include "enemies/enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

void HeartOfLightningProjectile::OnStart() {
    // The controller normally hands the hero over; the tag search serves a strike made without it.
    if (!player) player = GetScene().FindWithTag("Player");
    GetScene().Destroy(Object(), lifetime);
}

void HeartOfLightningProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, 9, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit))
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
    HitProp(o, damage);
}

}  // namespace hf
