#include "weapons/snow_globe/freezing_field.h"

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/projectile_hit.h"

namespace hf {

// A field may meet an enemy in the physics step before its first frame: it finds the hero at
// whichever comes first.
void FreezingField::FindHero() {
    if (!player) player = GetScene().FindWithTag("Player");
    if (!charHealth && player) charHealth = player->Get<HeroStats>();
}

void FreezingField::OnStart() {
    FindHero();
    GetScene().Destroy(Object(), lifetime);
}

void FreezingField::OnContactEnter(Collider& other) {
    FindHero();
    GameObject& o = other.Object();
    const WeaponHit hit{damage, 10, force, critPercent, false, 0};
    // Hurt first, then frozen (a freeze does not reach an enemy the hit has killed).
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit)) {
        enemy->FreezeEnemy(FreezeDuration + EffectSeconds(charHealth.Get()));
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
    }
    HitProp(o, damage);
}

}  // namespace hf
