/*
 * Keeps what an axe shows and whether it can hurt in step through two flags. ActivatAxe turns the
 * object on and lets Tick run, DeactivateAxe only asks for the fade out, and Tick does the rest by
 * moving the opacity and switching the collider, the trail and finally the object. Contacts become
 * hits without touching the fade.
 */
#include "weapons/chained_axes/chained_axe_projectile.h"

#include "enemies/enemy_movement.h"
#include "hero/ghost_effect.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/projectile_hit.h"

namespace hf {

void ChainedAxeProjectile::ActivatAxe() {
    axeActivated = true;
    Object().SetActive(true);
}

void ChainedAxeProjectile::DeactivateAxe() {
    deactivateAxe = true;
}

void ChainedAxeProjectile::SetOpacity(float alpha) {
    if (sr) sr->color = Color(1, 1, 1, alpha);
    if (chainSprite) chainSprite->color = Color(1, 1, 1, alpha);
}

void ChainedAxeProjectile::Tick(float dt) {
    if (!axeActivated) return;
    SetOpacity(spriteTransparancy);
    if (deactivateAxe) {
        if (spriteTransparancy > 0) {
            // It still hurts while it fades out.
            spriteTransparancy -= dt;
            if (ghostEffect) ghostEffect->makeGhost = false;
            return;
        }
        // The last subtraction can undershoot, as in 0.01 - 0.016 = -0.006, so the opacity is put
        // back to exactly 0 for the next fade in to start from.
        spriteTransparancy = 0;
        SetOpacity(0);
        if (col) col->SetEnabled(false);
        axeActivated = false;
        deactivateAxe = false;
        Object().SetActive(false);
        return;
    }
    if (spriteTransparancy < 1) {
        spriteTransparancy += dt;
    } else {
        spriteTransparancy = 1;
        if (isEvolved && ghostEffect) ghostEffect->makeGhost = true;
    }
    if (col) col->SetEnabled(true);
}

void ChainedAxeProjectile::OnContactEnter(Collider& other) {
    GameObject& o = other.Object();
    // Every touch hurts: there is no list of enemies already hit.
    const HeroStats* s = charHealth.Get();
    // The bonus is read at the moment of contact, so a change in the hero's stats counts at once:
    // damage 10 with a multiplier of 0.2 gives 12.
    const WeaponHit hit{damage + damage * (s ? s->damageMultiplier : 0), damageRange, force, critPercent, false, 0};
    if (EnemyMovement* enemy = HitEnemy(o, player.Get(), Position2D(), hit)) {
        if (slowPercent > 0) enemy->SlowEnemy(slowPercent, slowTime);
        return;
    }
    HitProp(o, damage);  // the axe's own damage, without the hero's bonus
}

}  // namespace hf
