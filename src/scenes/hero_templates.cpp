/*
 * Builds three objects from code and registers them with the engine by name: the playable hero, a
 * fading ghost for its trail and a rising damage number. Their tunable numbers come from
 * data/hero.toml, with the component's own declared value as the fallback. The hero's build goes
 * from body and movement to health, then to child objects and weapons, because later parts are
 * given pointers to earlier ones. The two short-lived templates keep their numbers in ReadOnce
 * after the first build, while the hero asks for its numbers each time it is built.
 */
#include "scenes/hero_templates.h"

#include <tuple>
#include <utility>

#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "hero/damage_pop_up.h"
#include "hero/find_hero.h"
#include "hero/ghost_effect.h"
#include "hero/hero_roster.h"
#include "hero/shrine_buffs.h"
#include "hero/stat_bar.h"
#include "menus/anti_flip_for_canvas.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/ui_kit.h"
#include "scenes/weapons/weapon_list.h"

namespace hf {

namespace {

// Passes each field's present value as the fallback, so a key left out of the file keeps the
// component's default. The braces hold the allowed range.
void ApplyStats(CharHealth& h, const Tuning& t) {
    h.MaxHealth = t.Float("health.MaxHealth", h.MaxHealth, {1, 100000});
    h.maxExperience = t.Float("health.maxExperience", h.maxExperience, {1, 100000});
    h.armorPercent = t.Float("stats.armorPercent", h.armorPercent, {0, 1});
    h.pickUpRangeMultiplier = t.Float("stats.pickUpRangeMultiplier", h.pickUpRangeMultiplier, {0, 100});
    h.damageMultiplier = t.Float("stats.damageMultiplier", h.damageMultiplier, {0, 100});
    h.goldIncomeMultiplier = t.Float("stats.goldIncomeMultiplier", h.goldIncomeMultiplier, {0, 100});
    h.weaponEffectsMultiplier = t.Float("stats.weaponEffectsMultiplier", h.weaponEffectsMultiplier, {0, 100});
    h.burnMultiplier = t.Float("stats.burnMultiplier", h.burnMultiplier, {0, 100});
    h.slowDownMultiplier = t.Float("stats.slowDownMultiplier", h.slowDownMultiplier, {0, 1});
    // The range stops at 0.95 instead of 1, so the file cannot ask for a complete cut.
    h.cooldownDecreaseMultiplier =
        t.Float("stats.cooldownDecreaseMultiplier", h.cooldownDecreaseMultiplier, {0, 0.95f});
    h.damageAreaMultiplier = t.Float("stats.damageAreaMultiplier", h.damageAreaMultiplier, {0, 100});
    h.experienceMultiplier = t.Float("stats.experienceMultiplier", h.experienceMultiplier, {0, 100});
    h.projectileSpeedMultiplier = t.Float("stats.projectileSpeedMultiplier", h.projectileSpeedMultiplier, {0, 100});
    h.criticalMultiplier = t.Float("stats.criticalMultiplier", h.criticalMultiplier, {0, 100});
    // The range here is 0 to 100, but 0 to 1 for armorPercent above, so a number cannot be carried
    // from one key to the other.
    h.dodgePercent = t.Float("stats.dodgePercent", h.dodgePercent, {0, 100});
}

// A small bar under the hero's feet; the world canvas keeps reading left to right when the
// hero turns.
void AddHealthBar(GameObject& hero, CharHealth& health) {
    Scene& s = hero.GetScene();
    GameObject& barCanvas = s.CreateObject("HealthBarCanvas", &hero);
    barCanvas.transform.SetLocalPosition({0, -0.25f, 0});
    Canvas& c = barCanvas.Add<Canvas>(RenderMode::WorldSpace);
    // 120 by 16 canvas units at a scale of 1/100 make a bar of 1.2 by 0.16 world units. The frame
    // fills it, and the 114 by 10 fill leaves a rim of 3 units on every side.
    c.worldSize = {120, 16};
    c.worldScale = 1.0f / 100;
    c.sortingOrder = 40;
    barCanvas.Add<AntiFlipForCanvas>();
    Image& frame =
        ui::Picture(barCanvas, "Frame", {0.5f, 0.5f}, {0, 0}, {120, 16}, "", Color(0.08f, 0.05f, 0.08f, 0.85f));
    Image& fill = ui::Picture(frame.Object(), "Fill", {0.5f, 0.5f}, {0, 0}, {114, 10}, "ui/bar_fill_hp");
    fill.fillMethod = FillMethod::Horizontal;
    StatBar& bar = barCanvas.Add<StatBar>();
    bar.slider = &fill;
    health.healthBar = &bar;
}

void BuildHero(GameObject& hero) {
    const Tuning& t = Tuning::Load("data/hero.toml");
    Scene& s = hero.GetScene();
    hero.tag = std::string(kHeroTag);
    hero.SetLayer(LayerNamed("hero"));

    auto& sr = hero.Add<SpriteRenderer>("hero/dovizaz/idle", 30);
    (void)sr;
    hero.Add<Animator>(std::string(kHeroes[0].animator));
    hero.Add<SpriteFlashScript>();
    // A kinematic body: the game places the hero, and the enemies' dynamic bodies meet it.
    hero.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    auto& body = hero.Add<CircleCollider2D>();
    body.radius = t.Float("body.colliderRadius", body.radius, {0.01f, 10});
    // The offset is taken only from a list of exactly two numbers; with any other length the
    // collider keeps its declared offset. The spawn point below follows the same rule.
    std::vector<float> off = t.Floats("body.colliderOffset");
    if (off.size() == 2) body.offset = {off[0], off[1]};

    auto& move = hero.Add<CharMovement>();
    // Both speeds start from the one value, so currentSpeed does not stay at its own default when
    // the file sets another base.
    move.baseSpeed = move.currentSpeed = t.Float("movement.baseSpeed", move.baseSpeed, {0, 100});
    move.FaceRight = t.Bool("movement.FaceRight", move.FaceRight);
    // Cleared first because the loop only adds bits: two layer names leave two layers in the mask,
    // and an empty list leaves none.
    move.WhatIsEnemy = 0;
    for (const std::string& layer : t.Strings("movement.WhatIsEnemy")) move.WhatIsEnemy |= LayerBit(LayerNamed(layer));

    auto& ghost = hero.Add<GhostEffect>();
    ghost.ghostDelay = t.Float("ghost.ghostDelay", ghost.ghostDelay, {0.001f, 10});
    ghost.isPlayer = true;

    auto& health = hero.Add<CharHealth>();
    ApplyStats(health, t);
    // Movement was added before health, so this link can only be made now. ShrineBuffs comes after
    // both and takes them at once.
    move.charHealth = &health;
    auto& shrineBuffs = hero.Add<ShrineBuffs>();
    shrineBuffs.charHealth = &health;
    shrineBuffs.charMovement = &move;

    // Children the weapons and items use.
    s.CreateObject("Accessories", &hero);
    GameObject& spawnPoint = s.CreateObject("SpawnPoint", &hero);
    std::vector<float> sp = t.Floats("movement.searchCentreOffset");
    if (sp.size() == 2) spawnPoint.transform.SetLocalPosition({sp[0], sp[1], 0});
    move.spawnPoint = &spawnPoint;
    AddHealthBar(hero, health);
    // Weapons come last, when the health, the movement and the Accessories and SpawnPoint children
    // are all in place.
    AddWeapons(hero);
}

// Ghosts and pop-ups are made many times a second, and a data file's numbers are the same for
// the whole run: these templates read theirs at their first build only (one value per reader).
template <class Read>
const auto& ReadOnce(Read read) {
    // Each lambda has its own type and so its own copy of this static: the ghost and the pop-up
    // never share a value. Later calls skip the reader, so an edit to the file has no effect until
    // the program restarts.
    static const auto value = read();
    return value;
}

void BuildGhost(GameObject& g) {
    g.Add<SpriteRenderer>();
    auto& fade = g.Add<GhostFade>();
    // Capturing this ghost by reference works because the reader runs inside the call or not at
    // all, and is never stored. The first ghost's defaults serve as fallbacks for all later ones.
    // The pair is unpacked by position, so its order must match the tie.
    std::tie(fade.fadeSeconds, fade.startAlpha) = ReadOnce([&fade] {
        const Tuning& t = Tuning::Load("data/hero.toml");
        return std::pair{t.Float("ghost.fadeSeconds", fade.fadeSeconds, {0.001f, 10}),
                         t.Float("ghost.startAlpha", fade.startAlpha, {0, 1})};
    });
}

// The number is the "DamagePoints" child's text; after the pop-up's first frame the scene's
// DamageNumbers draw it in world space (a horde keeps a hundred or more in view; see
// damage_pop_up.h).
void BuildDamagePopUp(GameObject& root) {
    GameObject& label = root.GetScene().CreateObject("DamagePoints", &root);
    Text& text = label.Add<Text>("", 44);
    text.bold = true;
    text.outlineWidth = 3;
    auto& motion = root.Add<DamagePopUp>();  // its box and sorting order as declared there
    std::tie(motion.riseSpeed, motion.lifetime) = ReadOnce([&motion] {
        const Tuning& t = Tuning::Load("data/hero.toml");
        return std::pair{t.Float("popup.riseSpeed", motion.riseSpeed, {0, 100}),
                         t.Float("popup.lifetime", motion.lifetime, {0.01f, 60})};
    });
}

}  // namespace

// These names are what callers pass to Instantiate, as BuildLevel does with "Hero", so a rename
// must be made on both sides.
void RegisterHeroTemplates(Engine& engine) {
    engine.templates.Register("Hero", BuildHero);
    engine.templates.Register("GhostTrail", BuildGhost);
    engine.templates.Register("DamagePopUp", BuildDamagePopUp);
}

}  // namespace hf
