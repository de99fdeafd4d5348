/*
 * Assembles the two kinds of thrown knife and equips the hero to throw them, taking the numbers
 * from one tuning file. Registration hands the engine a builder for each template name, and the
 * builder fills in the root object it is given. The hero's side is separate: it sets up the
 * controller only and makes no knife.
 */
#include "scenes/weapons/throwing_knives_templates.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/throwing_knives/knife_projectile.h"
#include "weapons/throwing_knives/throwing_knife_controller.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/throwing_knives.toml");
}

// A knife: the root is what the thrower turns, scales, moves and destroys; its "DamageCollider"
// child lies along the blade and carries the picture, the hit box and the knife's logic.
void BuildKnife(GameObject& root, const std::string& table, const char* sprite, const char* animation) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    GameObject& blade = s.CreateObject("DamageCollider", &root);
    // The turn sits on the child, so the root's own rotation stays free for the direction of the
    // throw.
    blade.transform.SetLocalEulerAngles({0, 0, KnifeProjectile::kArtAngle});
    blade.SetLayer(LayerNamed("weapon"));
    blade.Add<SpriteRenderer>(sprite, t.Int("knife.sortingOrder", 40, {-1000, 1000}));
    blade.Add<Animator>(animation);
    auto& hit = blade.Add<BoxCollider2D>();
    // Keys built from `table` differ per knife, while those spelled "knife." are shared. For
    // "deathKnife" the hit box and force come from deathKnife.*, but its sorting order, lifetime,
    // slow time and crit chance still come from knife.*.
    hit.size = {t.Float(table + ".hitLength", 0.8f, {0.05f, 10}), t.Float(table + ".hitWidth", 0.35f, {0.05f, 10})};
    hit.isTrigger = true;
    auto& p = blade.Add<KnifeProjectile>();
    // The logic sits on the child, so it needs this pointer to reach the whole knife; acting on
    // its own object would leave the root behind.
    p.knife = &root;
    p.force = t.Float(table + ".force", p.force, {0, 1000});
    p.lifetime = t.Float("knife.lifetime", p.lifetime, {0.1f, 60});
    p.slowTime = t.Float("knife.slowTime", p.slowTime, {0, 60});
    p.critPercent = t.Float("knife.critPercent", p.critPercent, {0, 100});
}

}  // namespace

void RegisterThrowingKnivesTemplates(Engine& engine) {
    engine.templates.Register(
        "ThrowingKnife", [](GameObject& o) { BuildKnife(o, "knife", "weapon/knife/plain", "weapon/throwing_knife"); });
    engine.templates.Register(
        "DeathKnife", [](GameObject& o) { BuildKnife(o, "deathKnife", "weapon/knife/death", "weapon/death_knife"); });
}

void AddThrowingKnives(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<ThrowingKnifeController>();
    // Each field's current value is passed as the fallback, so the defaults stay in the controller
    // class and are not repeated here.
    c.speed = t.Float("controller.speed", c.speed, {0.1f, 200});
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    c.knifeDamage = t.Float("controller.knifeDamage", c.knifeDamage, {0, 10000});
    c.passNum = t.Int("controller.passNum", c.passNum, {0, 100});
    c.projectileNum = t.Int("controller.projectileNum", c.projectileNum, {0, 50});
    c.throwGap = t.Float("controller.throwGap", c.throwGap, {0, 10});
    c.throwSpread = t.Float("controller.throwSpread", c.throwSpread, {0, 10});
}

}  // namespace hf
