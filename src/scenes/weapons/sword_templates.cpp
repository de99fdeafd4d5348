/*
 * Builds the sword's blades and the layout of points they can be spawned at, and puts the
 * controller on the hero. "SwordMother" is a tree of named points grouped by number of swipes. The
 * three blades come from one function template and differ in script, picture and whether they
 * leave a ghost trail. Timers and damage for the sword's different forms sit side by side on the
 * controller.
 */
#include "scenes/weapons/sword_templates.h"

#include <string>

#include "hero/ghost_effect.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/sword/fellcry_projectile.h"
#include "weapons/sword/king_slayer_projectile.h"
#include "weapons/sword/sword_controller.h"
#include "weapons/sword/sword_mother.h"

namespace hf {

namespace {

// BuildMother calls this for each point, the other functions once.
const Tuning& Data() {
    return Tuning::Load("data/sword.toml");
}

void BuildMother(GameObject& root) {
    Scene& s = root.GetScene();
    root.Add<SwordMother>();
    GameObject& points = s.CreateObject("InstantiatePoints", &root);
    // Point numbers run on through the groups, from 1 to 10, so a name is unique in the tree and
    // can serve as its data key. The group for eight swipes has a single point.
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"For1Swipe", {"Point1"}},
        {"For2Swipe", {"Point2"}},
        {"For3Swipe", {"Point3", "Point4", "Point5"}},
        {"For4Swipe", {"Point6", "Point7", "Point8", "Point9"}},
        {"For8Swipe", {"Point10"}},
    };
    for (auto& [group, names] : groups) {
        GameObject& g = s.CreateObject(group, &points);
        for (const char* name : names) {
            GameObject& p = s.CreateObject(name, &g);
            std::vector<float> at = Data().Floats(std::string("points.") + name);
            // "Point3" is read from "points.Point3". A point without two numbers is still created,
            // so the tree has the same shape whatever the data holds.
            if (at.size() == 2) p.transform.SetLocalPosition({at[0], at[1], 0});
        }
    }
}

// A blade: the root carries the hit area and the logic; its moving part slides out along the
// blade toward "Target".
template <class Projectile>
void BuildBlade(GameObject& root, const char* sprite, bool trail) {
    // The script type must have sword, target, speed, force and ghost. The test on trail is an
    // ordinary if, so the ghost assignment is compiled even for a blade without a trail.
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    auto& hit = root.Add<BoxCollider2D>();
    const float length = t.Float("blade.hitLength", 2.6f, {0.01f, 100});
    const float width = t.Float("blade.hitWidth", 1.3f, {0.01f, 100});
    hit.size = {length, width};
    // Moves the box forward by half its length so that it starts at the root: 2.6 long gives a
    // centre at 1.3 and covers 0 to 2.6.
    hit.offset = {length / 2, 0};
    hit.isTrigger = true;
    GameObject& blade = s.CreateObject("Blade", &root);
    auto& sr = blade.Add<SpriteRenderer>(sprite, 40);
    (void)sr;
    // Compared as a string because two char pointers would compare by address. Of the three
    // blades, the plain one alone is animated.
    if (std::string(sprite) == "weapon/sword/blade") blade.Add<Animator>("weapon/sword_blade");
    GameObject& target = s.CreateObject("Target", &root);
    // A child of the root and not of the blade. Under the blade it would move along with it, and
    // the blade could never reach it.
    target.transform.SetLocalPosition({t.Float("blade.reach", 0.9f, {0, 100}), 0, 0});
    auto& p = root.Add<Projectile>();
    p.sword = &blade;
    p.target = &target;
    p.speed = t.Float("blade.speed", p.speed, {0, 1000});
    p.force = t.Float("blade.force", p.force, {0, 1000});
    if (trail) {
        // Sits on the moving child, since the root does not slide and would leave no trail.
        // Without a trail, the script's ghost keeps its initial value.
        auto& ghost = blade.Add<GhostEffect>();
        ghost.ghostDelay = 0.04f;
        p.ghost = &ghost;
    }
}

}  // namespace

// Each lambda picks the script type, which the template name alone could not convey to the
// builder.
void RegisterSwordTemplates(Engine& engine) {
    engine.templates.Register("SwordMother", BuildMother);
    engine.templates.Register("SwordBlade",
                              [](GameObject& o) { BuildBlade<SwordProjectile>(o, "weapon/sword/blade", false); });
    engine.templates.Register(
        "KingSlayerBlade", [](GameObject& o) { BuildBlade<KingSlayerProjectile>(o, "weapon/sword/kingslayer", true); });
    engine.templates.Register("FellcryBlade",
                              [](GameObject& o) { BuildBlade<FellcryProjectile>(o, "weapon/sword/fellcry", true); });
}

void AddSword(GameObject& hero) {
    const Tuning& t = Data();
    auto& c = hero.Add<SwordController>();
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", c.spawnTimerSet, {0.05f, 60});
    c.swordDamage = t.Float("controller.swordDamage", c.swordDamage, {0, 100000});
    // Between 1 and 10, so the data cannot ask for a sword without a swipe.
    c.swipeNum = t.Int("controller.swipeNum", c.swipeNum, {1, 10});
    c.scale = t.Float("controller.scale", c.scale, {0.01f, 100});
    // From here on, each form of the sword has its own timer and damage, so tuning one leaves the
    // others as they are.
    c.DualSwordsSpawnTimerSet = t.Float("controller.DualSwordsSpawnTimerSet", c.DualSwordsSpawnTimerSet, {0.05f, 60});
    c.DualSwordsDamage = t.Float("controller.DualSwordsDamage", c.DualSwordsDamage, {0, 100000});
    c.TwoHandedSwordTimerSet = t.Float("controller.TwoHandedSwordTimerSet", c.TwoHandedSwordTimerSet, {0.05f, 60});
    c.TwoHandedSwordDamage = t.Float("controller.TwoHandedSwordDamage", c.TwoHandedSwordDamage, {0, 100000});
    c.KingSlayerTimerSet = t.Float("controller.KingSlayerTimerSet", c.KingSlayerTimerSet, {0.05f, 60});
    c.KingSlayerDamage = t.Float("controller.KingSlayerDamage", c.KingSlayerDamage, {0, 100000});
    c.FellcryTimerSet = t.Float("controller.FellcryTimerSet", c.FellcryTimerSet, {0.05f, 60});
    c.FellcryDamage = t.Float("controller.FellcryDamage", c.FellcryDamage, {0, 100000});
}

}  // namespace hf
