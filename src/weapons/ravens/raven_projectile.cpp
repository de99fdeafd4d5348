/*
 * Flies one raven through three states held in two flags: idle at its post, flying out (charging),
 * and flying home (charging and turnBackToPlayer). ChargeToEnemy starts the flight out, Tick moves
 * the bird and ends each leg on arrival, and OnContactEnter can end the flight out early. The
 * pause between hits applies only to the idle state.
 */
#include "weapons/ravens/raven_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/fire_cloak/phoenix_flame.h"
#include "weapons/projectile_hit.h"

namespace hf {

void RavenProjectile::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<HeroStats>();
    // A raven sent out in the frame it was made keeps its charge speed.
    if (!charging) speed = speedSet;
}

void RavenProjectile::ChargeToEnemy(Vec2 target) {
    // An order given in mid-flight is dropped, so the current target, speed and flame stay as they
    // are.
    if (charging) return;
    canGiveDamage = true;
    charging = true;
    chargeTarget = target;
    const HeroStats* stats = charHealth.Get();
    // A multiplier of 1.2 turns 11 into 13.2. Without hero stats, as before OnStart has found
    // them, the plain charge speed is used.
    speed = chargeSpeedSet * (stats ? stats->projectileSpeedMultiplier : 1);
    if (!isEvolved) return;
    const Vec2 at = FlamePoint();
    phoenixFlameClone = GetScene().Instantiate(phoenixFlame, {at.x, at.y, 0}, Quat{});
    phoenixFlameScript = phoenixFlameClone ? phoenixFlameClone->Get<PhoenixFlame>() : nullptr;
}

Vec2 RavenProjectile::FlamePoint() const {
    return flameBasePoint ? flameBasePoint->Position2D() : Position2D();
}

// Flips the bird by a half turn about y when it looks away from the reference. At equal x neither
// test holds, so it keeps its side.
void RavenProjectile::Face(float referenceX) {
    const float x = Position2D().x;
    if ((x > referenceX && faceRight) || (x < referenceX && !faceRight)) {
        Vec3 e = GetTransform().LocalEulerAngles();
        GetTransform().SetLocalEulerAngles({e.x, e.y + 180, e.z});
        faceRight = !faceRight;
    }
}

void RavenProjectile::MoveTowards2D(Vec2 to, float dt) {
    SetPosition2D(MoveTowards(Position2D(), to, speed * dt));
}

void RavenProjectile::Tick(float dt) {
    // The timer runs only while idle. Once it has run out, the else branch arms the raven again;
    // during a charge that branch runs every frame, so a pause left over from an idle hit cannot
    // block the charge.
    if (damageTimer > 0 && !charging)
        damageTimer -= dt;
    else
        canGiveDamage = true;

    const float heroX = player ? player->Position2D().x : Position2D().x;
    if (!charging) {
        Face(heroX);
        if (targetPosition) MoveTowards2D(targetPosition->Position2D(), dt);
        turnBackToPlayer = false;
    } else if (!turnBackToPlayer) {
        Face(chargeTarget.x);
        if (isEvolved && phoenixFlameScript) phoenixFlameScript->flameBasePoint = FlamePoint();
        MoveTowards2D(chargeTarget, dt);
        // The limit is a squared length, so the raven turns back within 0.00001 units of the
        // point.
        if ((chargeTarget - Position2D()).LengthSquared() < 1e-10f) turnBackToPlayer = true;
    } else {
        Face(heroX);
        // Without a post the raven comes home to the hero.
        const Vec2 home = targetPosition ? targetPosition->Position2D() : player ? player->Position2D() : chargeTarget;
        MoveTowards2D(home, dt);
        // One unit from home is near enough to end the charge; the idle branch covers the rest at
        // speedSet.
        if (Distance(Position2D(), home) <= 1) {
            charging = false;
            turnBackToPlayer = false;
            speed = speedSet;
            // The flame stays behind for a random 1.5 to 3.5 s after the raven is home.
            if (isEvolved && phoenixFlameClone) GetScene().Destroy(*phoenixFlameClone, Rng().Range(1.5f, 3.5f));
        }
    }
}

void RavenProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    if (o.HasTag("Enemy") && canGiveDamage) {
        if (!charging) {
            damageTimer = 0.5f;
            canGiveDamage = false;
        }
        const HeroStats* stats = charHealth.Get();
        // A damageMultiplier of 0.25 makes 15 out of 12.
        const float amount = damage + damage * (stats ? stats->damageMultiplier : 0);
        if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), {amount, 0, force, critPercent, false, 0}))
            if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        // The first enemy struck ends the flight out; on the way back every enemy is struck.
        if (charging) turnBackToPlayer = true;
    }
    // Props ignore canGiveDamage and take the base damage without the hero's bonus.
    HitProp(o, damage);
}

}  // namespace hf
