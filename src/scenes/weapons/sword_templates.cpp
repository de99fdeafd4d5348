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

const Tuning& Data() {
    return Tuning::Load("data/sword.toml");
}

void BuildMother(GameObject& root) {
    Scene& s = root.GetScene();
    root.Add<SwordMother>();
    GameObject& points = s.CreateObject("InstantiatePoints", &root);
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
            if (at.size() == 2) p.transform.SetLocalPosition({at[0], at[1], 0});
        }
    }
}

// A blade: the root carries the hit area and the logic; its moving part slides out along the
// blade toward "Target".
template <class Projectile>
void BuildBlade(GameObject& root, const char* sprite, bool trail) {
    const Tuning& t = Data();
    Scene& s = root.GetScene();
    root.SetLayer(LayerNamed("weapon"));
    auto& hit = root.Add<BoxCollider2D>();
    float length = t.Float("blade.hitLength", 2), width = t.Float("blade.hitWidth", 0.9f);
    hit.size = {length, width};
    hit.offset = {length / 2, 0};
    hit.isTrigger = true;
    GameObject& blade = s.CreateObject("Blade", &root);
    auto& sr = blade.Add<SpriteRenderer>(sprite, 40);
    (void)sr;
    if (std::string(sprite) == "weapon/sword/blade") blade.Add<Animator>("weapon/sword_blade");
    GameObject& target = s.CreateObject("Target", &root);
    target.transform.SetLocalPosition({t.Float("blade.reach", 0.9f), 0, 0});
    auto& p = root.Add<Projectile>();
    p.sword = &blade;
    p.target = &target;
    p.speed = t.Float("blade.speed", 5);
    p.force = t.Float("blade.force", 5);
    if (trail) {
        auto& ghost = blade.Add<GhostEffect>();
        ghost.ghostDelay = 0.04f;
        p.ghost = &ghost;
    }
}

}  // namespace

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
    c.spawnTimerSet = t.Float("controller.spawnTimerSet", 1.5f);
    c.swordDamage = t.Float("controller.swordDamage", 12);
    c.swipeNum = t.Int("controller.swipeNum", 1);
    c.scale = t.Float("controller.scale", 1);
    c.DualSwordsSpawnTimerSet = t.Float("controller.DualSwordsSpawnTimerSet", 2);
    c.DualSwordsDamage = t.Float("controller.DualSwordsDamage", 30);
    c.TwoHandedSwordTimerSet = t.Float("controller.TwoHandedSwordTimerSet", 1.5f);
    c.TwoHandedSwordDamage = t.Float("controller.TwoHandedSwordDamage", 45);
    c.KingSlayerTimerSet = t.Float("controller.KingSlayerTimerSet", 1.3f);
    c.KingSlayerDamage = t.Float("controller.KingSlayerDamage", 38);
    c.FellcryTimerSet = t.Float("controller.FellcryTimerSet", 1.3f);
    c.FellcryDamage = t.Float("controller.FellcryDamage", 60);
}

}  // namespace hf
