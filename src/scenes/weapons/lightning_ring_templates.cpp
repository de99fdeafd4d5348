/*
 * Builds a travelling ring and puts its controller on the hero. The root holds the trigger and the
 * script, with two children beside them: the art, and an empty point ahead that gives the
 * direction of travel. The script gets pointers to both children, so they are created before it is
 * filled in.
 */
#include "scenes/weapons/lightning_ring_templates.h"

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/lightning_ring/lightning_ring_controller.h"
#include "weapons/lightning_ring/lightning_ring_projectile.h"

namespace hf {

namespace {

// One file for both the ring and its controller; the path starts from the assets folder.
const Tuning& Data() {
    return Tuning::Load("data/lightning_ring.toml");
}

void BuildRing(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    auto& area = root.Add<CircleCollider2D>();
    area.radius = t.Float("ring.radius", 1.1f, {0.1f, 20});
    area.isTrigger = true;

    // The art stays upright and unmirrored whichever way the ring was turned.
    GameObject& art = s.CreateObject("Art", &root);
    // Drawn on a child so that its rotation and mirroring can be corrected without touching the
    // root's heading.
    art.Add<SpriteRenderer>("weapon/lightning_ring/ring", t.Int("ring.sortingOrder", 45, {-1000, 1000}));
    art.Add<Animator>("weapon/lightning_ring");

    // Ahead along the ring's turned x axis: moving toward it carries the ring on that way.
    GameObject& ahead = s.CreateObject("MainTarget", &root);
    // As a child, the point turns and moves with the ring and so stays the same distance ahead.
    // With the default 2, a ring turned by 90 degrees has it 2 units straight up. The 0.5 minimum
    // keeps it off the ring's centre, where it would give no direction.
    ahead.transform.SetLocalPosition({t.Float("ring.mainTargetDistance", 2, {0.5f, 100}), 0, 0});

    auto& p = root.Add<LightningRingProjectile>();
    p.mainTarget = &ahead;
    p.art = &art;
    p.speed = t.Float("ring.speed", p.speed, {0, 50});
    p.randomTargetSpeed = t.Float("ring.randomTargetSpeed", p.randomTargetSpeed, {0, 50});
    p.randomMultiplier = t.Float("ring.randomMultiplier", p.randomMultiplier, {0, 50});
    // This interval and the next have a minimum of 0.02 seconds, so neither timer can be set to
    // zero from the data.
    p.targetRandomizeTimeSet = t.Float("ring.targetRandomizeTimeSet", p.targetRandomizeTimeSet, {0.02f, 60});
    p.refreshDamagedEnemyListTimeSet =
        t.Float("ring.refreshDamagedEnemyListTimeSet", p.refreshDamagedEnemyListTimeSet, {0.02f, 600});
    p.force = t.Float("ring.force", p.force, {0, 100});
    p.critPercent = t.Float("ring.critPercent", p.critPercent, {0, 10});
    p.slowTime = t.Float("ring.slowTime", p.slowTime, {0, 60});
}

}  // namespace

void RegisterLightningRingTemplates(Engine& engine) {
    engine.templates.Register("LightningRing", BuildRing);
}

void AddLightningRing(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<LightningRingController>();
    c.damage = t.Float("controller.damage", c.damage, {0, 1000});
    // A count of zero is allowed, whereas duration and timer must stay above zero.
    c.projectileCount = t.Int("controller.projectileCount", c.projectileCount, {0, 20});
    c.duration = t.Float("controller.duration", c.duration, {0.1f, 60});
    c.timerSet = t.Float("controller.timerSet", c.timerSet, {0.05f, 60});
}

}  // namespace hf
