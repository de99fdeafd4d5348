// The team hooks and arrows: made over the network by name, each knowing its team, flying
// straight along its own turn toward a point ahead of it.
#include <string>

#include "multiplayer/arrow_script.h"
#include "multiplayer/artaz_axe.h"
#include "platform/core/engine.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/multiplayer/mp_layers.h"

namespace hf {

namespace {

// Makes the four team attack objects that other code asks for by name. Each registered name
// carries its team number into one of two builders, which sets the attack layer, a sprite, a
// trigger circle and the attack script. Speeds, times and damage come from the tuning file, with
// the script's own field value as the default. The script is then handed pointers to its helper
// parts, all of which sit on the same object or its child.
const Tuning& Data() {
    return Tuning::Load("data/multiplayer.toml");
}

// The point is a child, so its 100 units along local x turn with the parent: an attack turned 90
// degrees has its target straight up, not to the right.
GameObject& PointAhead(GameObject& o) {
    GameObject& p = o.GetScene().CreateObject("TargetPoint", &o);
    p.transform.SetLocalPosition({100, 0, 0});
    return p;
}

void BuildHook(GameObject& o, int team) {
    const Tuning& t = Data();
    o.SetLayer(kMpAttackLayer);
    // Team 1 is the only value tested, so every other number gets the second team's look.
    auto& sr = o.Add<SpriteRenderer>(team == 1 ? "mp/hook_team1" : "mp/hook_team2", 36);
    auto& shape = o.Add<CircleCollider2D>();
    shape.isTrigger = true;
    shape.radius = t.Float("hook.radius", 0.35f, {0.05f, 3});
    auto& chain = o.Add<LineRenderer>();
    chain.startWidth = chain.endWidth = 0.12f;
    chain.colorGradient.start = Color::Bytes(70, 66, 74);
    chain.colorGradient.end = Color::Bytes(150, 146, 160);
    // One below the hook's own 36, to keep the chain's end under the hook sprite.
    chain.sortingOrder = 35;
    auto& axe = o.Add<ArtazAxe>();
    axe.team = team;
    axe.sr = &sr;
    axe.speed = t.Float("hook.speed", axe.speed, {0.1f, 200});
    axe.turnBackTime = t.Float("hook.turnBackTime", axe.turnBackTime, {0, 10});
    axe.targetPoint = &PointAhead(o);
    axe.chain = &chain;
}

void BuildArrow(GameObject& o, int team) {
    const Tuning& t = Data();
    o.SetLayer(kMpAttackLayer);
    o.Add<SpriteRenderer>(team == 1 ? "mp/arrow_team1" : "mp/arrow_team2", 36);
    auto& shape = o.Add<CircleCollider2D>();
    shape.isTrigger = true;
    shape.radius = t.Float("arrow.radius", 0.2f, {0.05f, 3});
    auto& arrow = o.Add<ArrowScript>();
    arrow.team = team;
    arrow.speed = t.Float("arrow.speed", arrow.speed, {0.1f, 200});
    arrow.damage = t.Float("arrow.damage", arrow.damage, {0, 1000});
    arrow.lifetime = t.Float("arrow.lifetime", arrow.lifetime, {0.1f, 60});
    arrow.targetPoint = &PointAhead(o);
}

}  // namespace

void RegisterMpAttackTemplates(Engine& engine) {
    engine.templates.Register("Attacks/ArtazHookTeam1", [](GameObject& o) { BuildHook(o, 1); });
    engine.templates.Register("Attacks/ArtazHookTeam2", [](GameObject& o) { BuildHook(o, 2); });
    engine.templates.Register("Attacks/MiraArrowTeam1", [](GameObject& o) { BuildArrow(o, 1); });
    engine.templates.Register("Attacks/MiraArrowTeam2", [](GameObject& o) { BuildArrow(o, 2); });
}

}  // namespace hf
