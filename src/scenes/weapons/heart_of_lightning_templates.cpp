/*
 * Builds one lightning strike and puts the controller for it on the hero. The root carries the hit
 * area and the script, and a child carries the picture and its animation. Force, slow time, crit
 * and lifetime belong to the strike, while damage, count, scale and search radius are set on the
 * controller.
 */
#include "scenes/weapons/heart_of_lightning_templates.h"

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/heart_of_lightning/heart_of_lightning_projectile.h"
#include "weapons/heart_of_lightning/hearth_of_lightning_controller.h"

namespace hf {

namespace {

// Both the strike and the controller read this file, under "strike." and "controller.".
const Tuning& Data() {
    return Tuning::Load("data/heart_of_lightning.toml");
}

// The root stands on the struck enemy's feet; the hit area sits on its body and the bolt
// comes down onto that spot.
void BuildStrike(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    auto& area = root.Add<CircleCollider2D>();
    area.radius = t.Float("strike.radius", 1, {0.1f, 20});
    // Only the hit area is raised, not the root. With the defaults, radius 1 and height 0.5, it
    // covers from 0.5 below the feet to 1.5 above them.
    area.offset = {0, t.Float("strike.areaHeight", 0.5f, {-5, 5})};
    area.isTrigger = true;

    // No local position is given, so the bolt's own picture has to place it correctly about the
    // root.
    GameObject& bolt = s.CreateObject("Bolt", &root);
    bolt.Add<SpriteRenderer>("weapon/heart_of_lightning/strike", t.Int("strike.sortingOrder", 60, {-1000, 1000}));
    bolt.Add<Animator>("weapon/heart_of_lightning_strike");

    auto& p = root.Add<HeartOfLightningProjectile>();
    p.force = t.Float("strike.force", p.force, {0, 100});
    p.critPercent = t.Float("strike.critPercent", p.critPercent, {0, 10});
    p.slowTime = t.Float("strike.slowTime", p.slowTime, {0, 60});
    p.lifetime = t.Float("strike.lifetime", p.lifetime, {0.05f, 10});
}

}  // namespace

void RegisterHeartOfLightningTemplates(Engine& engine) {
    engine.templates.Register("LightningStrike", BuildStrike);
}

void AddHeartOfLightning(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<HearthOfLightningController>();
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    // Zero is within the range, so the data may ask for no strikes at all.
    c.projectileNum = t.Int("controller.projectileNum", c.projectileNum, {0, 20});
    c.Damage = t.Float("controller.Damage", c.Damage, {0, 1000});
    c.scale = t.Float("controller.scale", c.scale, {0.05f, 20});
    c.enemyCheckRadius = t.Float("controller.enemyCheckRadius", c.enemyCheckRadius, {0.5f, 100});
    // Turns the layer's number into the bit mask that an enemy search filters by.
    c.WhatIsEnemy = LayerBit(LayerNamed("enemy"));
}

}  // namespace hf
