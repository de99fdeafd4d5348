/*
 * Holds the cloak on the hero in Tick and deals its effects from the contact callback, which comes
 * again for as long as something stays inside. Damage, slow and size are plain fields that the
 * controller changes during the run, so the next contact uses the new values. Growth also restarts
 * both flame effects with the new lifetime.
 */
#include "weapons/fire_cloak/fire_cloak_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "weapons/projectile_hit.h"

namespace hf {

void FireCloakProjectile::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<HeroStats>();
}

void FireCloakProjectile::Tick(float /*dt*/) {
    if (player && fireCloak) fireCloak->SetPosition2D(player->Position2D());
}

void FireCloakProjectile::OnContactStay(Collider& other) {
    GameObject& o = other.Object();
    if (o.HasTag("Enemy")) {
        auto* enemy = o.Get<EnemyMovement>();
        if (!enemy) return;
        const float bonus = charHealth ? charHealth->damageMultiplier : 0;
        // The push points away from the hero, or from this object when there is no player.
        const Vec2 from = player ? player->Position2D() : Position2D();
        enemy->FireCloakGetDamage(damage + damage * bonus, PushDirection(o.Position2D(), from), force);
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
    } else {
        HitProp(o, damage);
    }
}

void FireCloakProjectile::Replay(ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop();
    effect->startLifetime = startLifetime;
    effect->Play();
}

void FireCloakProjectile::SetParticleArea(float multiplier) {
    startLifetime *= multiplier;
    Replay(particle.Get());
    Replay(evolvedParticle.Get());
}

// Size adds up while the lifetime compounds: three calls with 0.1 take scale from 1 to 1.3, but
// startLifetime from 2.6 to about 3.46.
void FireCloakProjectile::UpgradeScale(float percent) {
    scale += percent;
    startLifetime += startLifetime * percent;
    GetTransform().SetLocalScale({scale, scale, 0});
    Replay(particle.Get());
    Replay(evolvedParticle.Get());
}

void FireCloakProjectile::evolve() {
    if (CursedCloak) CursedCloak->SetActive(true);
    slowPercent += 1;
}

}  // namespace hf
