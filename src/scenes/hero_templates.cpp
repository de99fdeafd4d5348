#include "scenes/hero_templates.h"

#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "hero/damage_pop_up.h"
#include "hero/ghost_effect.h"
#include "hero/hero_roster.h"
#include "hero/shrine_buffs.h"
#include "hero/stat_bar.h"
#include "menus/anti_flip_for_canvas.h"
#include "platform/core/engine.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/ui_kit.h"
#include "scenes/weapons/weapon_list.h"

namespace hf {

namespace {

void ApplyStats(CharHealth& h, const Tuning& t) {
    h.MaxHealth = t.Float("health.MaxHealth", 100);
    h.maxExperience = t.Float("health.maxExperience", 5);
    h.armorPercent = t.Float("stats.armorPercent", 0);
    h.pickUpRangeMultiplier = t.Float("stats.pickUpRangeMultiplier", 1);
    h.damageMultiplier = t.Float("stats.damageMultiplier", 0);
    h.goldIncomeMultiplier = t.Float("stats.goldIncomeMultiplier", 1);
    h.weaponEffectsMultiplier = t.Float("stats.weaponEffectsMultiplier", 1);
    h.burnMultiplier = t.Float("stats.burnMultiplier", 0);
    h.slowDownMultiplier = t.Float("stats.slowDownMultiplier", 0);
    h.cooldownDecreaseMultiplier = t.Float("stats.cooldownDecreaseMultiplier", 0);
    h.damageAreaMultiplier = t.Float("stats.damageAreaMultiplier", 0);
    h.experienceMultiplier = t.Float("stats.experienceMultiplier", 0);
    h.projectileSpeedMultiplier = t.Float("stats.projectileSpeedMultiplier", 1);
    h.criticalMultiplier = t.Float("stats.criticalMultiplier", 0);
    h.dodgePercent = t.Float("stats.dodgePercent", 0);
}

// A small bar under the hero's feet; the world canvas keeps reading left to right when the
// hero turns.
void AddHealthBar(GameObject& hero, CharHealth& health) {
    Scene& s = hero.GetScene();
    GameObject& barCanvas = s.CreateObject("HealthBarCanvas", &hero);
    barCanvas.transform.SetLocalPosition({0, -0.25f, 0});
    Canvas& c = barCanvas.Add<Canvas>(RenderMode::WorldSpace);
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
    hero.tag = "Player";
    hero.SetLayer(t.Int("body.layer", 3));

    auto& sr = hero.Add<SpriteRenderer>("hero/dovizaz/idle", 30);
    (void)sr;
    hero.Add<Animator>(std::string(kHeroes[0].animator));
    hero.Add<SpriteFlashScript>();
    // A kinematic body: the game places the hero, and the enemies' dynamic bodies meet it.
    hero.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    auto& body = hero.Add<CircleCollider2D>();
    body.radius = t.Float("body.colliderRadius", 0.35f);
    std::vector<float> off = t.Floats("body.colliderOffset");
    if (off.size() == 2) body.offset = {off[0], off[1]};

    auto& move = hero.Add<CharMovement>();
    move.baseSpeed = move.currentSpeed = t.Float("movement.baseSpeed", 4);
    move.FaceRight = t.Bool("movement.FaceRight", true);
    move.WhatIsEnemy = 0;
    for (float layer : t.Floats("movement.WhatIsEnemy")) move.WhatIsEnemy |= 1u << unsigned(layer);

    auto& ghost = hero.Add<GhostEffect>();
    ghost.ghostDelay = t.Float("ghost.ghostDelay", 0.08f);
    ghost.isPlayer = true;

    auto& health = hero.Add<CharHealth>();
    ApplyStats(health, t);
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
    AddWeapons(hero);
}

void BuildGhost(GameObject& g) {
    const Tuning& t = Tuning::Load("data/hero.toml");
    g.Add<SpriteRenderer>();
    auto& fade = g.Add<GhostFade>();
    fade.fadeSeconds = t.Float("ghost.fadeSeconds", 0.35f);
    fade.startAlpha = t.Float("ghost.startAlpha", 0.45f);
}

void BuildDamagePopUp(GameObject& root) {
    const Tuning& t = Tuning::Load("data/hero.toml");
    Canvas& c = root.Add<Canvas>(RenderMode::WorldSpace);
    c.worldSize = {160, 60};
    c.worldScale = 1.0f / 100;
    c.sortingOrder = 60;
    GameObject& label = ui::Box(root, "DamagePoints", {0.5f, 0.5f}, {0, 0}, {160, 60});
    Text& text = label.Add<Text>("", 44);
    text.bold = true;
    text.outlineWidth = 3;
    auto& motion = root.Add<DamagePopUp>();
    motion.riseSpeed = t.Float("popup.riseSpeed", 1.5f);
    motion.lifetime = t.Float("popup.lifetime", 0.7f);
}

}  // namespace

void RegisterHeroTemplates(Engine& engine) {
    engine.templates.Register("Hero", BuildHero);
    engine.templates.Register("GhostTrail", BuildGhost);
    engine.templates.Register("DamagePopUp", BuildDamagePopUp);
}

}  // namespace hf
