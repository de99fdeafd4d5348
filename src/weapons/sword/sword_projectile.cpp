#include "weapons/sword/sword_projectile.h"

#include <algorithm>

#include "enemies/breakables.h"
#include "enemies/enemy_movement.h"
#include "hero/ghost_effect.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace hf {

void SwordProjectile::OnStart() {
    if (sword) GetScene().Destroy(*sword, MovingPartLifetime());
    player = GetScene().FindWithTag("Player");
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
        auto* enemy = o.Get<EnemyMovement>();
        if (!enemy) return;
        Vec2 hero = player ? player->Position2D() : Position2D();
        Vec2 direction{o.Position2D().x - hero.x, o.Position2D().y + 1 - hero.y};
        enemy->TakeDamage(damage + float(Rng().Range(0, 9)), direction, force, critPercent, DeadByFellcry(),
                          additionalCritChance);
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        enemyCheckList.push_back(o.InstanceId());
    } else if (o.HasTag("Breakable")) {
        if (auto* prop = o.Get<Breakables>()) prop->TakeDamage(damage);
    }
}

}  // namespace hf
