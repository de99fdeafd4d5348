/*
 * Builds the falling globe and the freezing field, and puts the controller on the hero. The globe
 * has pictures and a script but no collider, so the hit area belongs to the field alone. The
 * field's damage and the scale are set on the controller, while force, freeze time and lifetime
 * are set on the field.
 */
#include "scenes/weapons/snow_globe_templates.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/snow_globe/freezing_field.h"
#include "weapons/snow_globe/snow_globe_controller.h"
#include "weapons/snow_globe/snow_globe_projectile.h"

namespace hf {

namespace {

// Covers the globe, the field and the controller, each under its own prefix.
const Tuning& Data() {
    return Tuning::Load("data/snow_globe.toml");
}

void BuildGlobe(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.Add<SpriteRenderer>("weapon/snow_globe/globe", t.Int("globe.sortingOrder", 80, {-1000, 1000}));
    root.Add<Animator>("weapon/snow_globe");
    // A child of its own, so the script can move the shadow apart from the globe.
    GameObject& shadow = s.CreateObject("Shadow", &root);
    // The default order 5 lies far below the globe's 80. An alpha of 0.15 leaves the shadow faint,
    // and it is fixed here rather than read from the data.
    shadow.Add<SpriteRenderer>("weapon/snow_globe/shadow", t.Int("globe.shadowSortingOrder", 5, {-1000, 1000}))
        .color.a = 0.15f;
    auto& p = root.Add<SnowGlobeProjectile>();
    p.shadow = &shadow;
    p.globeSpeed = t.Float("globe.globeSpeed", p.globeSpeed, {0.5f, 500});
    std::vector<float> y = t.Floats("globe.targetY");
    // Both numbers are taken together or not at all; a list of another length leaves the script's
    // own pair in place.
    if (y.size() == 2) p.targetY = {y[0], y[1]};
}

void BuildField(GameObject& root) {
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    auto& area = root.Add<CircleCollider2D>();
    area.radius = t.Float("field.radius", 1.5f, {0.1f, 20});
    area.isTrigger = true;
    // With the defaults the field is drawn at 4, just under a globe's shadow at 5.
    root.Add<SpriteRenderer>("weapon/snow_globe/field", t.Int("field.sortingOrder", 4, {-1000, 1000}));
    root.Add<Animator>("weapon/snow_globe_field");
    auto& f = root.Add<FreezingField>();
    f.force = t.Float("field.force", f.force, {0, 100});
    f.FreezeDuration = t.Float("field.FreezeDuration", f.FreezeDuration, {0, 60});
    f.critPercent = t.Float("field.critPercent", f.critPercent, {0, 10});
    f.slowTime = t.Float("field.slowTime", f.slowTime, {0, 60});
    // At least 0.1 seconds, so the data cannot give the field no life at all.
    f.lifetime = t.Float("field.lifetime", f.lifetime, {0.1f, 60});
}

}  // namespace

void RegisterSnowGlobeTemplates(Engine& engine) {
    engine.templates.Register("SnowGlobe", BuildGlobe);
    engine.templates.Register("FreezingField", BuildField);
}

void AddSnowGlobe(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<SnowGlobeController>();
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    // The data may set this to zero, but not the spawn timer, which starts at 0.05.
    c.projectileNum = t.Int("controller.projectileNum", c.projectileNum, {0, 20});
    c.FieldDamage = t.Float("controller.FieldDamage", c.FieldDamage, {0, 1000});
    c.scale = t.Float("controller.scale", c.scale, {0.05f, 20});
}

}  // namespace hf
