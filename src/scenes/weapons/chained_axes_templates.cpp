#include "scenes/weapons/chained_axes_templates.h"

#include <string>

#include "hero/char_movement.h"
#include "hero/ghost_effect.h"
#include "hero/hero_stats.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/chained_axes/chained_axe_controller.h"
#include "weapons/chained_axes/chained_axe_projectile.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/chained_axes.toml");
}

constexpr float kChainPixelsHigh = 5;  // the chain picture (tools/sprites/gen_chained_axes.py)

// One hidden axe at `degrees` around the parent, its head outward, its chain back to the hero.
ChainedAxeProjectile& BuildAxe(GameObject& parent, GameObject& hero, const std::string& name, float degrees) {
    const Tuning& t = Data();
    Scene& s = parent.GetScene();
    GameObject& axe = s.CreateObject(name, &parent);
    axe.SetLayer(LayerNamed("weapon"));
    const float radius = t.Float("axes.radius", 2, {0.2f, 20});
    const Vec2 at = Vec2{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)} * radius;
    axe.transform.SetLocalPosition({at.x, at.y, 0});
    axe.transform.SetLocalEulerAngles({0, 0, degrees});

    auto& sr = axe.Add<SpriteRenderer>("weapon/chained_axes/axe", 41);
    sr.color = Color(1, 1, 1, 0);
    auto& hit = axe.Add<CircleCollider2D>(t.Float("axes.hitRadius", 0.55f, {0.05f, 10}), Vec2{}, true);
    auto& ghost = axe.Add<GhostEffect>();
    ghost.ghostDelay = t.Float("axes.trailDelay", ghost.ghostDelay, {0.01f, 1});

    GameObject& chain = s.CreateObject("Zincir", &axe);
    auto& links = chain.Add<SpriteRenderer>("weapon/chained_axes/chain", 29);  // behind the hero
    links.color = Color(1, 1, 1, 0);
    // The chain picture is as long as the reach; it hangs from the axe toward the hero.
    links.SetSize({radius, kChainPixelsHigh / 16.0f});

    auto& p = axe.Add<ChainedAxeProjectile>();
    p.damage = t.Float("axes.damage", p.damage, {0, 1000});
    p.force = t.Float("axes.force", p.force, {0, 100});
    p.slowTime = t.Float("axes.slowTime", p.slowTime, {0, 60});
    p.sr = &sr;
    p.col = &hit;
    p.ghostEffect = &ghost;
    p.player = &hero;
    p.charHealth = hero.Get<HeroStats>();
    p.chain = &chain;
    p.chainSprite = &links;
    axe.SetActive(false);
    return p;
}

}  // namespace

void RegisterChainedAxesTemplates(Engine&) {}

void AddChainedAxes(GameObject& hero) {
    const Tuning& t = Data();
    Scene& s = hero.GetScene();
    auto& c = hero.Add<ChainedAxeController>();
    c.timerSet = t.Float("controller.timerSet", c.timerSet, {0.05f, 60});
    c.duration = t.Float("controller.duration", c.duration, {0.05f, 60});
    c.rotationSpeed = t.Float("controller.rotationSpeed", c.rotationSpeed, {-3600, 3600});
    c.baseRotationSpeed = c.rotationSpeed;
    c.restSeconds = t.Float("controller.restSeconds", c.restSeconds, {0, 60});

    GameObject& parent = s.CreateObject("AxesParent", &hero);
    std::vector<float> centre = t.Floats("axes.centre");
    if (centre.size() == 2) parent.transform.SetLocalPosition({centre[0], centre[1], 0});
    // Its own body carries the axes' hit areas: they turn with it instead of being rebuilt on
    // the hero's body every step, and never touch the hero.
    parent.Add<Rigidbody2D>(BodyType::Kinematic);
    c.axesParent = &parent;
    for (size_t i = 0; i < c.axes.size(); ++i)
        c.axes[i] = &BuildAxe(parent, hero, "Axe" + std::to_string(i), 60.0f * float(i));
    for (size_t i = 0; i < c.axesFor4.size(); ++i)
        c.axesFor4[i] = &BuildAxe(parent, hero, "AxeFor4_" + std::to_string(i), 90.0f * float(i));
    for (size_t i = 0; i < c.axesFor5.size(); ++i)
        c.axesFor5[i] = &BuildAxe(parent, hero, "AxeFor5_" + std::to_string(i), 72.0f * float(i));
    // The hero keeps the axes where they are in the world when it turns around.
    if (auto* move = hero.Get<CharMovement>()) move->axesParent = &parent;
}

void EvolveChainedAxesForBench(GameObject& hero) {
    auto* axes = hero.Get<ChainedAxeController>();
    if (!axes) return;
    while (!axes->isEvolved) {
        const int before = axes->currentLevel;
        axes->UpgradeAxes();
        if (axes->currentLevel == before) break;
    }
}

}  // namespace hf
