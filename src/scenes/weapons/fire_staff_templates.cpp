/*
 * Builds the fire staff's two attacks, a round fireball and a long dragon breath, and puts the
 * staff's controller on the hero. The builders set up picture, trigger and script, while damage,
 * speed and scale are held by the controller. The bench helper works on a controller that is
 * already attached, so AddFireStaff has to run before it.
 */
#include "scenes/weapons/fire_staff_templates.h"

#include <bit>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/fire_staff/dragon_staff_projectile.h"
#include "weapons/fire_staff/fire_staff_controller.h"
#include "weapons/fire_staff/fire_staff_projectile.h"

namespace hf {

namespace {

// Relative to the assets folder, and shared by both builders and the controller.
const Tuning& Data() {
    return Tuning::Load("data/fire_staff.toml");
}

void BuildFireball(GameObject& root) {
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    root.Add<SpriteRenderer>("weapon/fire_staff/fireball", 42);
    auto& anim = root.Add<Animator>("weapon/fire_staff_fireball");
    // An empty offset centres the circle on the fireball, and the last argument makes it a
    // trigger.
    root.Add<CircleCollider2D>(t.Float("fireball.radius", 0.35f, {0.05f, 10}), Vec2{}, true);
    auto& p = root.Add<FireStaffProjectile>();
    // The script is given the animator of its own object, which therefore has to be added first.
    p.anim = &anim;
    p.force = t.Float("fireball.force", p.force, {0, 100});
    p.BurnDuration = t.Float("fireball.BurnDuration", p.BurnDuration, {0, 60});
    p.effectDuration = t.Float("fireball.effectDuration", p.effectDuration, {0, 60});
    p.fizzleSeconds = t.Float("fireball.fizzleSeconds", p.fizzleSeconds, {0, 10});
    p.slowTime = t.Float("fireball.slowTime", p.slowTime, {0, 60});
}

// The breath reaches from the hand to the right (its picture's pivot is at its root).
void BuildBreath(GameObject& root) {
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    root.Add<SpriteRenderer>("weapon/fire_staff/breath", 43);
    root.Add<Animator>("weapon/fire_staff_breath");
    const float length = t.Float("breath.length", 4.2f, {0.1f, 20});
    const float width = t.Float("breath.width", 1.8f, {0.1f, 20});
    // Half the length plus 0.2 keeps the near edge 0.2 ahead of the root whatever the length. With
    // 4.2 the centre is at 2.3 and the box runs from 0.2 to 4.4.
    root.Add<BoxCollider2D>(Vec2{length, width}, Vec2{length / 2 + 0.2f, 0}, true);
    auto& p = root.Add<DragonStaffProjectile>();
    p.force = t.Float("breath.force", p.force, {0, 100});
    p.BurnDuration = t.Float("breath.BurnDuration", p.BurnDuration, {0, 60});
    p.damagePause = t.Float("breath.damagePause", p.damagePause, {0, 10});
    // The lower bound is 0.1 rather than 0, unlike the pause and the fade, which may be zero.
    p.lifetime = t.Float("breath.lifetime", p.lifetime, {0.1f, 60});
    p.fadeSeconds = t.Float("breath.fadeSeconds", p.fadeSeconds, {0, 10});
}

}  // namespace

void RegisterFireStaffTemplates(Engine& engine) {
    engine.templates.Register("Fireball", BuildFireball);
    engine.templates.Register("DragonBreath", BuildBreath);
}

void AddFireStaff(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<FireStaffController>();
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    c.fireballDamage = t.Float("controller.fireballDamage", c.fireballDamage, {0, 1000});
    c.fireballDuration = t.Float("controller.fireballDuration", c.fireballDuration, {0.1f, 60});
    c.speed = t.Float("controller.speed", c.speed, {0.1f, 100});
    c.scale = t.Float("controller.scale", c.scale, {0.1f, 10});
    // Copied after scale is loaded, so that the base matches the data and not the built-in
    // default.
    c.baseScale = c.scale;
    c.DragonStaffDamage = t.Float("controller.DragonStaffDamage", c.DragonStaffDamage, {0, 1000});
    c.enemyCheckRadius = t.Float("controller.enemyCheckRadius", c.enemyCheckRadius, {0.1f, 100});
    c.evolvedEnemyCheckRadius = t.Float("controller.evolvedEnemyCheckRadius", c.evolvedEnemyCheckRadius, {0.1f, 100});
    c.evolvedSpawnTimerSet = t.Float("controller.evolvedSpawnTimerSet", c.evolvedSpawnTimerSet, {0.05f, 60});
    c.evolvedScale = t.Float("controller.evolvedScale", c.evolvedScale, {0.1f, 10});
    c.burstGap = t.Float("controller.burstGap", c.burstGap, {0, 10});
    // The controller wants a mask with the layer's bit set, not the layer's number.
    c.WhatIsEnemy = LayerBit(LayerNamed("enemy"));
}

// Goes through the ordinary upgrades one by one, so the staff passes the same steps as in play. A
// hero without the staff is left as it is.
void EvolveFireStaffForBench(GameObject& hero) {
    auto* staff = hero.Get<FireStaffController>();
    if (!staff) return;
    while (!staff->isEvolved) {
        const int before = staff->currentLevel;
        staff->UpgradeFireStaff();
        // An upgrade that leaves the level where it was would repeat forever, so the loop gives
        // up. If that same call evolved the staff, stopping here is right as well.
        if (staff->currentLevel == before) break;
    }
}

}  // namespace hf
