/*
 * Builds two scythes from one recipe and puts their controller on the hero. The plain and the
 * death scythe differ in picture, animation and the table their flight numbers come from; the rest
 * is shared. Speed, damage, spin and scale are held by the controller and are not set on the
 * scythe here.
 */
#include "scenes/weapons/scythe_templates.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/scythe/scythe_controller.h"
#include "weapons/scythe/scythe_projectile.h"

namespace hf {

namespace {

// Holds the tables "plain", "deaths", "scythe" and "controller".
const Tuning& Data() {
    return Tuning::Load("data/scythe.toml");
}

// A scythe: one object with the picture, a round trigger (it spins) and the boomerang flight.
void BuildScythe(GameObject& root, const std::string& table, const char* sprite, const char* animation) {
    // Keys come from two places: radius, range, delay and force from the given table, the others
    // from "scythe". So "deaths" reads "deaths.range", but takes its slow time from
    // "scythe.slowTime" like the plain one.
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    root.Add<SpriteRenderer>(sprite, t.Int("scythe.sortingOrder", 40, {-1000, 1000}));
    root.Add<Animator>(animation);
    root.Add<CircleCollider2D>(t.Float(table + ".radius", 0.7f, {0.05f, 10}), Vec2{}, true);
    auto& p = root.Add<ScytheProjectile>();
    // The script acts on the very object it sits on, as there is no separate moving child.
    p.scythe = &root;
    p.ScytheRange = t.Float(table + ".range", p.ScytheRange, {0.1f, 100});
    p.delayTime = t.Float(table + ".delayTime", p.delayTime, {0, 60});
    p.force = t.Float(table + ".force", p.force, {0, 1000});
    p.slowTime = t.Float("scythe.slowTime", p.slowTime, {0, 60});
    p.critPercent = t.Float("scythe.critPercent", p.critPercent, {0, 100});
    p.maxLifetime = t.Float("scythe.maxLifetime", p.maxLifetime, {1, 600});
}

}  // namespace

void RegisterScytheTemplates(Engine& engine) {
    // The lambda fixes the extra arguments, because a template builder takes just the object.
    engine.templates.Register("Scythe",
                              [](GameObject& o) { BuildScythe(o, "plain", "weapon/scythe/plain", "weapon/scythe"); });
    engine.templates.Register(
        "DeathsScythe", [](GameObject& o) { BuildScythe(o, "deaths", "weapon/scythe/death", "weapon/deaths_scythe"); });
}

void AddScythe(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<ScytheController>();
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    c.scytheDamage = t.Float("controller.scytheDamage", c.scytheDamage, {0, 10000});
    c.speed = t.Float("controller.speed", c.speed, {0.1f, 200});
    // The range runs to both sides of zero, so the sign can choose the direction of spin.
    c.rotationVelocity = t.Float("controller.rotationVelocity", c.rotationVelocity, {-100000, 100000});
    // Base values are copied once the data is in; copied earlier, they would hold the built-in
    // defaults.
    c.baseRotationVelocity = c.rotationVelocity;
    c.scale = t.Float("controller.scale", c.scale, {0.05f, 20});
    c.baseScale = c.scale;
    c.evolvedScale = t.Float("controller.evolvedScale", c.evolvedScale, {0.05f, 20});
    // May be negative or zero as well, unlike the scales, which must stay positive.
    c.evolvedSpinFactor = t.Float("controller.evolvedSpinFactor", c.evolvedSpinFactor, {-100, 100});
}

}  // namespace hf
