/*
 * Moves the root object out along a fixed direction, holds it at range until delayTime has run
 * out, then steers it to wherever the hero is now. The thrower normally calls Launch before the
 * first frame; otherwise OnStart calls it without an aim, so a direction is set either way.
 * Contacts do damage in all three phases.
 */
#include "weapons/scythe/scythe_projectile.h"

#include "enemies/enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/launch.h"
#include "weapons/projectile_hit.h"

namespace hf {

void ScytheProjectile::Launch(std::optional<Vec2> aim) {
    launched_ = true;
    GameObject& root = scythe ? *scythe : Object();
    startPoint = root.Position2D();
    if (aim) targetLock = *aim;
    // No aim leaves a zero vector, which the length test below treats like an aim at the scythe's
    // own position.
    Vec2 flight = aim ? *aim - startPoint : Vec2{};
    // The flight keeps its length (thrown at a close enemy it moves at most that far a frame);
    // with nothing to aim at it goes one unit along its rotation, at full speed.
    if (flight.LengthSquared() <= 1e-8f) flight = LaunchDirection(root, std::nullopt);
    direction = {flight.x, flight.y, 0};
}

void ScytheProjectile::OnStart() {
    if (!launched_) Launch(std::nullopt);
    player = GetScene().FindWithTag("Player");
    // The way out uses this copy and the way back uses speed, so setting startSpeed to 0 for the
    // hover does not stop the return.
    startSpeed = speed;
    if (scythe) GetScene().Destroy(*scythe, maxLifetime);
}

void ScytheProjectile::Tick(float dt) {
    GameObject* root = scythe.Get();
    if (!root) return;
    auto out = [&] { return Distance(startPoint, root->Position2D()); };
    if (out() < ScytheRange && !boomerang) {
        const Vec2 at = root->Position2D();
        // The goal moves along with the scythe, so it flies on past the aimed point: thrown at an
        // enemy 2 units away, it still goes out to ScytheRange.
        root->SetPosition2D(MoveTowards(at, at + direction.XY(), startSpeed * dt));
    }
    // Measured again after the move, so the hover starts in the same frame the range is reached.
    if (out() >= ScytheRange && !boomerang) {
        if (delayTime > 0) {
            startSpeed = 0;
            delayTime -= dt;
        } else {
            boomerang = true;
        }
    }
    if (boomerang && player) {
        const Vec2 home = player->Position2D();
        root->SetPosition2D(MoveTowards(root->Position2D(), home, speed * dt));
        if (Distance(root->Position2D(), home) <= reachedDistance) {
            GetScene().Destroy(*root);
            return;
        }
    }
    Transform& t = root->transform;
    // Turns about the world z axis, during the hover too; at -720 degrees per second a frame of
    // 0.02 s adds -14.4 degrees.
    t.SetRotation(Quat::AngleAxis(rotationSpeed * dt, {0, 0, 1}) * t.Rotation());
}

void ScytheProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit))
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
    HitProp(o, damage);
}

}  // namespace hf
