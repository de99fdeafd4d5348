/*
 * Stretches a sprite and a box collider between this object and flameBasePoint, measuring length
 * and angle anew each tick so that both follow the moving end. A contact deals the hit first and
 * starts the burn only if an enemy was hit.
 */
#include "weapons/fire_cloak/phoenix_flame.h"

#include <cmath>

#include "enemies/enemy_movement.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/projectile_hit.h"

namespace hf {

void PhoenixFlame::OnCreate() {
    flameBasePoint = Position2D();
}

void PhoenixFlame::OnStart() {
    player_ = GetScene().FindWithTag("Player");
    if (player_) charHealth = player_->Get<HeroStats>();
}

void PhoenixFlame::Tick(float /*dt*/) {
    const Vec2 at = Position2D();
    const Vec2 to = flameBasePoint - at;
    distanceToTarget = to.Length();
    if (sr) sr->SetSize({distanceToTarget, 1});
    angle = std::atan2(to.y, to.x) * 57.29578f;
    // Pointing left, the flame turns about its vertical axis instead of standing on its head.
    if (at.x < flameBasePoint.x)
        GetTransform().SetEulerAngles({0, 0, angle});
    else
        GetTransform().SetEulerAngles({0, 180, 180 - angle});
    if (col) {
        // The box is centred on its offset, so half the length makes it span from this object to
        // the far end: length 4 needs offset 2.
        col->offset = {distanceToTarget * 0.5f, 0};
        col->size = {distanceToTarget, 1};
    }
}

void PhoenixFlame::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    const WeaponHit hit{damage, 1, 0, critPercent, false, 0};
    EnemyMovement* enemy = HitEnemy(o, player_.Get(), Position2D(), hit);
    if (!enemy) return;
    const HeroStats* stats = charHealth.Get();
    // burnMultiplier is added as seconds here, not used as a factor; only the strength below is
    // scaled by a multiplier.
    const float burn = BurnDuration + (stats ? stats->burnMultiplier : 0) + EffectSeconds(stats);
    const float strength = item_lv + item_lv * (stats ? stats->damageMultiplier : 0);
    enemy->StartBurn(burn, strength);
}

}  // namespace hf
