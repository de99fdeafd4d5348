/*
 * Builds the raven and sets up the hero's side of the flock: the controller and the posts that the
 * birds are assigned. The raven has a child point at its tail from which its flame is measured.
 * AddRavens reads the posts from the data in order and hands them to the controller, whose list is
 * never left empty.
 */
#include "scenes/weapons/ravens_templates.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/ravens/raven_controller.h"
#include "weapons/ravens/raven_posts.h"
#include "weapons/ravens/raven_projectile.h"

namespace hf {

namespace {

const Tuning& Data() {
    return Tuning::Load("data/ravens.toml");
}

void BuildRaven(GameObject& root) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    root.Add<SpriteRenderer>("weapon/ravens/raven", t.Int("raven.sortingOrder", 45, {-1000, 1000}));
    root.Add<Animator>("weapon/raven");
    auto& body = root.Add<CircleCollider2D>();
    body.isTrigger = true;
    body.radius = t.Float("raven.radius", 0.5f, {0.05f, 5});
    // Created even when the data gives no usable position; it then stays where a new child is
    // placed, and the script still has a point to use.
    GameObject& tail = s.CreateObject("FlamePoint", &root);
    std::vector<float> at = t.Floats("raven.flamePoint");
    if (at.size() == 2) tail.transform.SetLocalPosition({at[0], at[1], 0});
    auto& r = root.Add<RavenProjectile>();
    r.force = t.Float("raven.force", r.force, {0, 100});
    r.speedSet = t.Float("raven.speedSet", r.speedSet, {0.5f, 100});
    r.slowTime = t.Float("raven.slowTime", r.slowTime, {0, 60});
    r.critPercent = t.Float("raven.critPercent", r.critPercent, {0, 10});
    r.flameBasePoint = &tail;
}

}  // namespace

void RegisterRavensTemplates(Engine& engine) {
    engine.templates.Register("Raven", BuildRaven);
}

void AddRavens(GameObject& hero) {
    const Tuning& t = Data();
    Scene& s = hero.GetScene();
    auto& c = hero.Add<RavenController>();
    c.chargeTimerSet = t.Float("controller.chargeTimerSet", c.chargeTimerSet, {0.1f, 60});
    c.damage = t.Float("controller.damage", c.damage, {0, 1000});
    c.speed = t.Float("controller.speed", c.speed, {0.5f, 100});
    // Taken after the speed is loaded, so the base value is the tuned one.
    c.baseSpeed = c.speed;
    c.enemyCheckRadius = t.Float("controller.enemyCheckRadius", c.enemyCheckRadius, {0.1f, 100});
    c.WhatIsEnemy = 0;
    c.WhatIsEnemy = LayerBit(LayerNamed("enemy"));
    // A mask of 0 would match no layer and the ravens would find no enemies, so layer 6 stands in.
    if (c.WhatIsEnemy == 0) c.WhatIsEnemy = LayerBit(6);
    // The fallback is the base value, not scale; the assignment runs from right to left and gives
    // both the same number. The next line does likewise for the evolved pair.
    c.baseScale = c.scale = t.Float("controller.baseScale", c.baseScale, {0.05f, 10});
    c.baseEvolvedScale = c.evolvedScale = t.Float("controller.baseEvolvedScale", c.baseEvolvedScale, {0.05f, 10});
    // Looked up once, now, so the hero's "SpawnPoint" has to exist before this call.
    c.spawnPoint = hero.Child("SpawnPoint");

    // The posts ride with the hero without turning with it.
    GameObject& posts = s.CreateObject("RavenPosts", &hero);
    posts.Add<RavenPosts>();
    const size_t count = t.Count("posts");
    for (size_t i = 0; i < count; ++i) {
        // Keys count from 0 and object names from 1: the first entry is read from "posts.0.x" and
        // "posts.0.y" and becomes "Post1".
        const std::string k = "posts." + std::to_string(i) + ".";
        GameObject& post = s.CreateObject("Post" + std::to_string(i + 1), &posts);
        post.transform.SetLocalPosition({t.Float(k + "x", 0, {-20, 20}), t.Float(k + "y", 0, {-20, 20}), 0});
        c.ravenPositions.push_back(&post);
    }
    // The holder itself becomes the single post.
    if (c.ravenPositions.empty()) c.ravenPositions.push_back(&posts);  // a broken list still gives a post
}

}  // namespace hf
