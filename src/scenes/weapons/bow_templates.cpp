/*
 * Registers builders for four arrows and an explosion, and puts the bow's controller on the hero.
 * The arrows share one builder, steered by an ArrowKind that names the tuning section, the art and
 * the special effects. Numbers come from one tuning file, with the components' own initial values
 * passed along as fallbacks in most places. A fire arrow refers to its explosion by template name
 * only, so the two names must stay equal.
 */
#include "scenes/weapons/bow_templates.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/bow/arrow_projectile.h"
#include "weapons/bow/arrow_projectile_controller.h"
#include "weapons/bow/barent_explosion.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/bow.toml");
}

struct ArrowKind {
    const char* section;  // of bow.toml
    const char* art;      // sprite and animation controller
    bool miras = false, barents = false;
};

// An arrow: the root carries the picture, the hit area and the logic; "TargetPoint" rides
// ahead of it, so moving toward it flies along the rotation the bow gave.
void BuildArrow(GameObject& root, const ArrowKind& kind) {
    const Tuning& t = Data();
    // Prefix for the keys each kind has to itself, such as "mirasArrow.speed". Lifetime and slow
    // time are read from the common "arrow" section instead, so changing them there changes all
    // four arrows.
    const std::string k = std::string(kind.section) + ".";
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    root.Add<SpriteRenderer>(std::string("weapon/bow/") + kind.art, 42);
    root.Add<Animator>(std::string("weapon/bow_") + kind.art);
    auto& hit = root.Add<BoxCollider2D>();
    // Length runs along local x and width along y. The target point below also lies on local x, so
    // the art has to point that way too.
    hit.size = {t.Float(k + "hitLength", 0.9f, {0.05f, 10}), t.Float(k + "hitWidth", 0.3f, {0.05f, 10})};
    hit.isTrigger = true;
    GameObject& ahead = s.CreateObject("TargetPoint", &root);
    ahead.transform.SetLocalPosition({2, 0, 0});
    auto& p = root.Add<ArrowProjectile>();
    p.targetPoint = &ahead;
    p.speed = t.Float(k + "speed", p.speed, {0.1f, 100});
    p.lifetime = t.Float("arrow.lifetime", p.lifetime, {0.1f, 60});
    p.slowTime = t.Float("arrow.slowTime", p.slowTime, {0, 60});
    p.mirasArrow = kind.miras;
    p.barentsArrow = kind.barents;
    // Only this kind reads the freezing numbers; the other arrows keep the component's initial
    // values.
    if (kind.miras) {
        p.mirasFreezeDuration = t.Float(k + "freezeDuration", p.mirasFreezeDuration, {0, 60});
        p.freezeChance = t.Int(k + "freezeChance", p.freezeChance, {0, 100});
    }
    // Must match the name registered in RegisterBowTemplates.
    if (kind.barents) p.explosion = "BarentExplosion";
}

void BuildExplosion(GameObject& root) {
    const Tuning& t = Data();
    root.SetLayer(LayerNamed("weapon"));
    // Order 44 against the arrows' 42 draws the blast over them.
    root.Add<SpriteRenderer>("weapon/bow/explosion", 44);
    root.Add<Animator>("weapon/bow_explosion");
    auto& e = root.Add<BarentExplosion>();
    e.damage = t.Float("explosion.damage", e.damage, {0, 1000});
    e.force = t.Float("explosion.force", e.force, {0, 100});
    e.lifetime = t.Float("explosion.lifetime", e.lifetime, {0.1f, 10});
    // The last argument makes the circle a trigger, like the arrows' boxes, so it reports overlaps
    // without pushing bodies.
    root.Add<CircleCollider2D>(t.Float("explosion.radius", 1.5f, {0.1f, 10}), Vec2{}, true);
}

}  // namespace

void RegisterBowTemplates(Engine& engine) {
    engine.templates.Register("BasicArrow", [](GameObject& o) { BuildArrow(o, {"basicArrow", "arrow"}); });
    engine.templates.Register("MirasArrow", [](GameObject& o) { BuildArrow(o, {"mirasArrow", "frost_arrow", true}); });
    engine.templates.Register("ArakinsArrow", [](GameObject& o) { BuildArrow(o, {"arakinsArrow", "heavy_arrow"}); });
    // The flags are positional, so miras has to be given as false to reach barents. The kinds
    // above leave out trailing flags, which then stay false.
    engine.templates.Register("BarentsArrow", [](GameObject& o) {
        BuildArrow(o, {"barentsArrow", "fire_arrow", false, true});
    });
    engine.templates.Register("BarentExplosion", BuildExplosion);
}

void AddBow(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<ArrowProjectileController>();
    c.timerSet = t.Float("controller.timerSet", c.timerSet, {0.05f, 60});
    c.damage = t.Float("controller.damage", c.damage, {0, 1000});
    c.damageRange = t.Int("controller.damageRange", c.damageRange, {0, 1000});
    c.force = t.Float("controller.force", c.force, {0, 100});
    // Reads one evolved form into its row: "mira" gives keys like "evolved.mira.damage". The
    // values already in the row serve as fallbacks, so the forms can differ even where the file is
    // silent.
    auto row = [&t](const char* name, ArrowProjectileController::EvolvedRow& r) {
        const std::string k = std::string("evolved.") + name + ".";
        r.projectileNumber = t.Int(k + "projectileNumber", r.projectileNumber, {1, 6});
        r.passingThrough = t.Int(k + "passingThrough", r.passingThrough, {1, 100});
        r.damageRange = t.Int(k + "damageRange", r.damageRange, {0, 1000});
        r.timerSet = t.Float(k + "timerSet", r.timerSet, {0.05f, 60});
        r.damage = t.Float(k + "damage", r.damage, {0, 1000});
    };
    row("mira", c.miraRow);
    row("arakin", c.arakinRow);
    row("barent", c.barentRow);
    // Only this form has a force of its own, so it is read outside the common row.
    c.arakinForce = t.Float("evolved.arakin.force", c.arakinForce, {0, 100});
}

void EvolveBowForBench(GameObject& hero) {
    auto* bow = hero.Get<ArrowProjectileController>();
    if (!bow) return;
    while (!bow->isEvolved) {
        const int before = bow->currentLevel;
        bow->UpgradeArrows();
        // An upgrade that leaves the level unchanged would do so again on the next round, so the
        // loop gives up here instead of running forever. This also means the bow can come out of
        // it not evolved.
        if (bow->currentLevel == before) break;
    }
}

}  // namespace hf
