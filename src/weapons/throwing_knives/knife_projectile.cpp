#include "weapons/throwing_knives/knife_projectile.h"

#include "enemies/enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/launch.h"
#include "weapons/projectile_hit.h"

namespace hf {

void KnifeProjectile::Launch(std::optional<Vec2> aim) {
    launched_ = true;
    const Vec2 from = Position2D();
    if (aim) targetLock = *aim;
    Vec2 flight = aim ? *aim - from : Vec2{};
    // The flight keeps its length (a knife at a close target moves at most that far a frame);
    // with nothing to aim at it goes one unit along its blade (this object's +x), at full speed.
    if (flight.LengthSquared() <= 1e-8f) flight = LaunchDirection(Object(), std::nullopt);
    direction = {flight.x, flight.y, 0};
}

void KnifeProjectile::OnStart() {
    if (!launched_) Launch(std::nullopt);
    if (knife) GetScene().Destroy(*knife, lifetime);
    player = GetScene().FindWithTag("Player");
    enemyCounter = 0;
}

void KnifeProjectile::Tick(float dt) {
    if (!knife) return;
    const Vec2 at = knife->Position2D();
    knife->SetPosition2D(MoveTowards(at, at + direction.XY(), speed * dt));
}

void KnifeProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit)) {
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        enemyCounter += 1;
        if (enemyCounter >= passingThrough && knife) GetScene().Destroy(*knife);
    }
    HitProp(o, damage);  // a prop uses no pass
}

}  // namespace hf
