/*
 * Moves one globe in a straight line to a fixed landing point and swaps it for a freezing field
 * there. Aim has to settle the point before the first Tick, so OnStart calls it when it has not
 * run yet. Tick then moves the globe and shades its shadow until Land passes the stored damage and
 * size on to the field.
 */
#include "weapons/snow_globe/snow_globe_projectile.h"

#include "hero/hero_stats.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/snow_globe/freezing_field.h"

namespace hf {

void SnowGlobeProjectile::Aim(Vec2 heroPosition, int scene) {
    const Vec2 at = Position2D();
    x = Rng().Range(0, 1);
    const int dx = x == 1 ? Rng().Range(4, 10) : Rng().Range(-10, -4);
    targetX = {at.x + float(dx), 0};
    sceneNumber = scene;
    // In scenes other than 1 to 3, targetY keeps the value it already had.
    if (scene == 1)
        targetY = {0, float(Rng().Range(-10, 10))};
    else if (scene == 2 || scene == 3)
        targetY = {0, heroPosition.y + float(Rng().Range(-10, 10))};
    startPoint = at;
    targetXY = targetX + targetY;
    aimed = true;
}

void SnowGlobeProjectile::OnStart() {
    if (!player) player = GetScene().FindWithTag("Player");
    if (!charHealth && player) charHealth = player->Get<HeroStats>();
    if (!aimed) Aim(player ? player->Position2D() : Position2D(), GetScene().BuildIndex());
}

void SnowGlobeProjectile::Tick(float dt) {
    SetPosition2D(MoveTowards(Position2D(), targetXY, globeSpeed * dt));
    // Measured after the move, so the globe lands in the same frame it arrives.
    const float left = Distance(Position2D(), targetXY);
    if (shadow) {
        // The shadow waits on the landing point and darkens as the globe comes down.
        shadow->transform.SetPosition({targetXY, 0});
        const float fall = Distance(startPoint, targetXY);
        // Share of the fall done: with 40 units to fall and 10 left it is 0.75, giving an alpha of
        // 0.6. A fall of zero length counts as finished, which avoids dividing by zero.
        const float near = fall > 0 ? 1 - left / fall : 1;
        if (auto* sr = shadow->Get<SpriteRenderer>()) sr->color.a = 0.15f + 0.6f * near;
    }
    if (left < kLanded) Land();
}

void SnowGlobeProjectile::Land() {
    GameObject* field = GetScene().Instantiate(FreezingField, {targetXY, 0});
    FreezingFieldClone = field;
    if (field) {
        field->transform.SetLocalScale({scale, scale, 0});
        if (auto* f = field->Get<hf::FreezingField>()) {  // the class, not the template name
            f->damage = damage;
            f->player = player;
            f->charHealth = charHealth;
            // The slow is read at landing, so it follows the hero's value at that moment, unlike
            // the damage and size.
            f->slowPercent = charHealth ? charHealth->slowDownMultiplier : 0;
        }
    }
    GetScene().Destroy(Object());
}

}  // namespace hf
