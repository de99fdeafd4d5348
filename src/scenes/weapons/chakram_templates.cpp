/*
 * Registers the plain and the evolved chakram, and puts the chakram's controller on the hero. Both
 * come from one builder that takes a tuning section, a sprite and an animation, so they differ in
 * data and not in structure. The root object moves and spins while a child does the hitting, and
 * the controller's numbers are read separately when it is added to the hero.
 */
#include "scenes/weapons/chakram_templates.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/chakram/chakram_controller.h"
#include "weapons/chakram/chakram_damage_collider_script.h"
#include "weapons/chakram/chakram_projectile.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/chakram.toml");
}

// A chakram: the root is a free physics body (no gravity, a little drag) that carries the
// picture and the spin; its "DamageCollider" child is the trigger that hits.
void BuildChakram(GameObject& root, const std::string& table, const char* sprite, const char* animation) {
    // `table` is the section of this variant, so the evolved one reads "evolved.mass" where the
    // plain one reads "plain.mass". Sorting order, slow time and critical chance come from the
    // "chakram" section and hold for both.
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    const int layer = LayerNamed("weapon");
    root.SetLayer(layer);
    auto& body = root.Add<Rigidbody2D>();
    body.gravityScale = 0;
    // Without this, collisions could turn the body and disturb the rotation that the projectile
    // applies.
    body.fixedRotation = true;  // the spin is the projectile's own
    body.mass = t.Float(table + ".mass", 0.01f, {0.0001f, 100});
    body.linearDamping = t.Float(table + ".drag", 0.6f, {0, 100});
    root.Add<SpriteRenderer>(sprite, t.Int("chakram.sortingOrder", 40, {-1000, 1000}));
    root.Add<Animator>(animation);
    auto& p = root.Add<ChakramProjectile>();
    p.chakram = &root;
    // The range reaches below zero, so a negative speed can reverse the spin.
    p.rotationSpeed = t.Float(table + ".rotationSpeed", p.rotationSpeed, {-100000, 100000});

    GameObject& hitArea = s.CreateObject("DamageCollider", &root);
    // The child is an object of its own, so it is given the layer explicitly, the same one as the
    // root.
    hitArea.SetLayer(layer);
    // A trigger on a child of the body: it moves along with the root and reports overlaps, but the
    // chakram does not bounce off what it hits.
    hitArea.Add<CircleCollider2D>(t.Float(table + ".radius", 0.5f, {0.05f, 10}), Vec2{}, true);
    auto& hits = hitArea.Add<ChakramDamageColliderScript>();
    hits.force = t.Float(table + ".force", hits.force, {0, 1000});
    hits.slowTime = t.Float("chakram.slowTime", hits.slowTime, {0, 60});
    hits.critPercent = t.Float("chakram.critPercent", hits.critPercent, {0, 100});
}

}  // namespace

void RegisterChakramTemplates(Engine& engine) {
    // These names are the keys under which the templates are known, so renaming one here means
    // renaming it wherever it is asked for.
    engine.templates.Register(
        "Chakram", [](GameObject& o) { BuildChakram(o, "plain", "weapon/chakram/plain", "weapon/chakram"); });
    engine.templates.Register("EvolvedChakram", [](GameObject& o) {
        BuildChakram(o, "evolved", "weapon/chakram/evolved", "weapon/evolved_chakram");
    });
}

void AddChakram(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<ChakramController>();
    c.speed = t.Float("controller.speed", c.speed, {0, 1000});
    c.evolvedSpeed = t.Float("controller.evolvedSpeed", c.evolvedSpeed, {0, 1000});
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    c.chakramDamage = t.Float("controller.chakramDamage", c.chakramDamage, {0, 10000});
    c.chakramDuration = t.Float("controller.chakramDuration", c.chakramDuration, {0.1f, 60});
    c.projectileNum = t.Int("controller.projectileNum", c.projectileNum, {0, 50});
    c.scale = t.Float("controller.scale", c.scale, {0.05f, 20});
    // Copied after the tuned scale is read; taken earlier, it would keep the component's initial
    // value and ignore the file.
    c.baseScale = c.scale;
    c.enemyCheckRadius = t.Float("controller.enemyCheckRadius", c.enemyCheckRadius, {0.5f, 100});
    c.throwGap = t.Float("controller.throwGap", c.throwGap, {0, 10});
    c.throwSpread = t.Float("controller.throwSpread", c.throwSpread, {0, 10});
    // This field holds a layer mask and not a layer number, so the enemy layer is turned into its
    // bit first.
    c.WhatIsEnemy = LayerBit(LayerNamed("enemy"));
}

}  // namespace hf
