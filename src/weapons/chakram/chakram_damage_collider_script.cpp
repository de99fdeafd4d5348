/*
 * Turns each new contact into a hit and, where an enemy was hit, a slow. The controller writes
 * damage and slowPercent at the throw, so no hero stats are read here.
 */
#include "weapons/chakram/chakram_damage_collider_script.h"

#include "enemies/enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

void ChakramDamageColliderScript::OnStart() {
    player = GetScene().FindWithTag("Player");
}

void ChakramDamageColliderScript::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit))
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
    HitProp(o, damage);
}

}  // namespace hf
