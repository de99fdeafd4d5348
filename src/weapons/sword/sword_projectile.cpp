/*
 * Slides the blade's moving part toward its target and turns contacts into damage. Contacts with
 * enemies go through enemyCheckList, which belongs to this one blade, so several blades of a swing
 * can each hurt the same enemy.
 */
#include "weapons/sword/sword_projectile.h"

#include <algorithm>

#include "enemies/enemy_movement.h"
#include "hero/find_hero.h"
#include "hero/ghost_effect.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

void SwordProjectile::OnStart() {
    // Only the moving part is timed here, not the blade object; once it is gone, Tick does
    // nothing.
    if (sword) GetScene().Destroy(*sword, MovingPartLifetime());
    player = FindHeroObject(GetScene());
}

void SwordProjectile::Tick(float dt) {
    if (!sword || !target) return;
    Vec2 next = MoveTowards(sword->Position2D(), target->Position2D(), speed * dt);
    sword->transform.SetPosition({next.x, next.y, 0});
}

void SwordProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    if (o.HasTag("Enemy")) {
        canDamage = std::find(enemyCheckList.begin(), enemyCheckList.end(), o.InstanceId()) == enemyCheckList.end();
        if (!canDamage) return;
        const WeaponHit hit{damage, 9, force, critPercent, DeadByFellcry(), additionalCritChance};
        EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit);
        // A hit that returns no enemy is not recorded, so a later touch may try again.
        if (!enemy) return;
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        enemyCheckList.push_back(o.InstanceId());
    } else {
        HitProp(o, damage);
    }
}

}  // namespace hf
