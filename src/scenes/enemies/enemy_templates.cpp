/*
 * Turns data/enemies.toml into templates that the engine builds by name. At registration each kind
 * is read into an EnemyKind, and its template keeps a copy; a build then gives the root its
 * sprite, crowd body, collider and EnemyMovement, and last the overlays and the special part.
 * Special kinds refer to their attacks by template name, and the builders for those attacks are
 * registered here too. Unlike the kinds, the attack builders look up their numbers at each build.
 * Attacks also remove themselves, by a timed Destroy or, for the slash, by an animation event.
 */
#include "scenes/enemies/enemy_templates.h"

#include <string>
#include <vector>

#include "enemies/boulder_drop.h"
#include "enemies/commander_skill.h"
#include "enemies/cyclops.h"
#include "enemies/damage.h"
#include "enemies/enemy_movement.h"
#include "enemies/jungle_assassin.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_size.h"

namespace hf {

namespace {

constexpr const char* kData = "data/enemies.toml";

// A kind's numbers as the data gives them, read once at start.
struct EnemyKind {
    std::string name, art, special, popup = "DamagePopUp";
    float health = 10, speed = 2, damage = 5, damageTimerSet = 0.6f, cloakTimerSet = 0.5f;
    float gems[4] = {100, 0, 0, 0};  // xp, xp4, xp16, xp48
    float mass = 1, drag = 8, scale = 1, colliderShare = 0.3f, colliderHeight = 0.4f;
    int sortingOrder = 30, layer = 0;  // the layer is named: LayerNamed("enemy")
    bool dropChest = false, endGame = false;
    // Special kinds.
    float skillTimerSet = 10, range = 6, timerSet = 5, boulderTimerSet = 4;
    // Both are template names. The defaults match two of those registered at the end of this file,
    // and a kind's data can name another, such as one of the Heavy variants.
    std::string slash = "AssassinSlash", impact = "BoulderImpact";
};

Color ColorOf(const std::vector<float>& c, Color fallback) {
    // The four numbers are red, green, blue and alpha as bytes. A list of any other length gives
    // the whole fallback, so a colour written without its alpha is not used in part.
    return c.size() == 4 ? Color::Bytes(int(c[0]), int(c[1]), int(c[2]), int(c[3])) : fallback;
}

EnemyKind ReadKind(const Tuning& t, const std::string& name) {
    const std::string k = "kinds." + name + ".";
    EnemyKind kind;
    // A kind's own value, else the [defaults] one, else the field's own default.
    auto number = [&](const char* field, float def, ValidRange<float> range) {
        return t.Float(k + field, t.Float(std::string("defaults.") + field, def, range), range);
    };
    kind.name = name;
    kind.art = t.String(k + "art", "enemy/l1/slime");
    kind.special = t.String(k + "special", "");
    kind.popup = t.String("defaults.popup", kind.popup);
    // The whole horde's factor, times its level's own ("[scale.l2]" for the kinds "l2_...").
    const std::string level = "scale." + name.substr(0, name.find('_')) + ".";
    // With no underscore in the name, find returns npos and substr keeps all of it, so the level
    // factor is then looked up under the kind's full name.
    auto scaled = [&](const char* field, float def, ValidRange<float> range) {
        constexpr ValidRange<float> kFactor{0, 100};
        // This lookup does not go through [defaults]. A health of 20 with scale.health 1.5 and
        // scale.l2.health 2 gives an "l2_" kind 60. The ranges are given for each factor, not for
        // the product, which can lie outside them.
        return t.Float(k + field, def, range) * t.Float(std::string("scale.") + field, 1, kFactor) *
               t.Float(level + field, 1, kFactor);
    };
    kind.health = scaled("health", kind.health, {0.01f, 1e7f});
    kind.speed = scaled("speed", kind.speed, {0, 100});
    kind.damage = scaled("damage", kind.damage, {0, 100000});
    kind.damageTimerSet = number("damageTimerSet", kind.damageTimerSet, {0.01f, 60});
    // The key looked up has a capital C, both under the kind and under [defaults], unlike the keys
    // around it.
    kind.cloakTimerSet = number("CloakDamageTimerSet", kind.cloakTimerSet, {0.01f, 60});
    std::vector<float> gems = t.Floats(k + "gems");
    // A short list is filled up with zeros, so 70, 30 becomes 70, 30, 0, 0; entries past the
    // fourth are ignored.
    for (size_t i = 0; i < 4; ++i) kind.gems[i] = i < gems.size() ? gems[i] : 0;
    kind.mass = number("mass", kind.mass, {0.001f, 10000});
    kind.drag = number("drag", kind.drag, {0, 1000});
    kind.scale = number("scale", kind.scale, {0.01f, 100});
    // The collider numbers and the sorting order are read from [defaults] alone, so they are the
    // same for the whole horde and a kind cannot set its own.
    kind.colliderShare = t.Float("defaults.collider", kind.colliderShare, {0.01f, 10});
    kind.colliderHeight = t.Float("defaults.colliderHeight", kind.colliderHeight, {-10, 10});
    kind.sortingOrder = t.Int("defaults.sortingOrder", kind.sortingOrder, {-10000, 10000});
    kind.layer = LayerNamed("enemy");
    kind.dropChest = t.Bool(k + "dropChest", kind.dropChest);
    kind.endGame = t.Bool(k + "endGame", kind.endGame);
    kind.skillTimerSet = t.Float(k + "skillTimerSet", kind.skillTimerSet, {0.01f, 3600});
    kind.range = t.Float(k + "range", kind.range, {0, 1000});
    kind.timerSet = t.Float(k + "timerSet", kind.timerSet, {0.01f, 3600});
    kind.boulderTimerSet = t.Float(k + "boulderTimerSet", kind.boulderTimerSet, {0.01f, 3600});
    kind.slash = t.String(k + "slash", kind.slash);
    kind.impact = t.String(k + "impact", kind.impact);
    return kind;
}

// The ice and the flames stay switched off until the enemy is first frozen or set alight.
void AddOverlays(GameObject& root, EnemyMovement& enemy, const EnemyKind& kind, const Tuning& t) {
    Scene& s = root.GetScene();
    GameObject& frost = s.CreateObject("Frost", &root);
    frost.Add<SpriteRenderer>(kind.art + "/walk", kind.sortingOrder + 1).color =
        ColorOf(t.Floats("effects.frostTint"), Color(0.6f, 0.85f, 1, 0.75f));
    frost.SetActive(false);
    // The enemy gets a bare pointer, so the child has to exist for as long as the enemy may switch
    // it on. The same goes for the flames below.
    enemy.frost = &frost;

    GameObject& burn = s.CreateObject("Burn", &root);
    Vec2 size = SpriteWorldSize(kind.art + "/walk");
    burn.transform.SetLocalPosition({0, size.y * 0.4f, 0});
    auto& flames = burn.Add<ParticleSystem>();
    flames.playOnAwake = false;
    flames.additive = true;
    flames.startColor = ColorOf(t.Floats("effects.burnStart"), Color(1, 0.65f, 0.15f, 1));
    flames.endColor = ColorOf(t.Floats("effects.burnEnd"), Color(1, 0.15f, 0, 0));
    flames.emissionRate = t.Float("effects.burnRate", 28, {0, 10000});
    flames.startLifetime = t.Float("effects.burnLifetime", 0.5f, {0.01f, 60});
    // Radius and height are taken from the sprite's size, so a large enemy burns over a wider
    // patch than a small one.
    flames.shapeRadius = size.x * 0.35f;
    flames.gravity = {0, 2.5f};
    flames.startSpeedMin = 0.1f;
    flames.startSpeedMax = 0.5f;
    flames.startSize = 0.18f;
    flames.endSize = 0.04f;
    // Body, frost and flames take three orders in a row, 30, 31 and 32 by default, so the ice
    // covers the sprite and the flames show over both.
    flames.sortingOrder = kind.sortingOrder + 2;
    burn.SetActive(false);
    enemy.burnParticle = &flames;
}

// The commander needs only fields on EnemyMovement, while the other two get a component of their
// own. A kind has one special word, so it can't combine two, and an empty or unknown word leaves
// the enemy plain.
void AddSpecial(GameObject& root, EnemyMovement& enemy, const EnemyKind& kind) {
    if (kind.special == "commander") {
        enemy.commander = true;
        enemy.commanderSkill = "RallyingCry";
        enemy.skillTimerSet = kind.skillTimerSet;
    } else if (kind.special == "assassin") {
        auto& assassin = root.Add<JungleAssassin>();
        assassin.AsasSkill = kind.slash;
        assassin.range = kind.range;
        assassin.timerSet = kind.timerSet;
    } else if (kind.special == "cyclops") {
        auto& cyclops = root.Add<Cyclops>();
        // The cyclops component works together with the movement on the same root, so it is handed
        // the pointer here.
        cyclops.enemyMovement = &enemy;
        cyclops.boulderTimerSet = kind.boulderTimerSet;
        // This must stay the name under which BuildBoulderArea is registered; the impact's name
        // comes from the kind instead.
        cyclops.boulderArea = "BoulderArea";
        cyclops.particle = kind.impact;
    }
}

void BuildEnemy(GameObject& root, const EnemyKind& kind) {
    const Tuning& t = Tuning::Load(kData);
    root.tag = "Enemy";
    root.SetLayer(kind.layer);
    root.transform.SetLocalScale({kind.scale, kind.scale, 1});

    root.Add<SpriteRenderer>(kind.art + "/walk", kind.sortingOrder);
    root.Add<Animator>(kind.art);
    root.Add<SpriteFlashScript>();

    // Moved by setting its place each frame; the body carries the knock-back and keeps the crowd apart.
    // A crowd body: the horde runs to thousands, which Box2D's contact solver cannot carry.
    auto& body = root.Add<Rigidbody2D>();
    body.crowd = true;
    // Nothing should fall in this view, and a fixed rotation keeps the pushing of the crowd from
    // tipping the sprite over.
    body.gravityScale = 0;
    body.fixedRotation = true;
    body.mass = kind.mass;
    // Damping is what wears the knock-back off: a lower drag lets an enemy slide further after a
    // hit.
    body.linearDamping = kind.drag;
    Vec2 size = SpriteWorldSize(kind.art + "/walk");
    auto& shape = root.Add<CircleCollider2D>();
    // Both collider values are fractions of the sprite's size. With the fallbacks 0.3 and 0.4, art
    // 2 units wide and 3 tall gets a radius of 0.6, centred 1.2 above the root.
    shape.radius = size.x * kind.colliderShare;
    shape.offset = {0, size.y * kind.colliderHeight};

    auto& enemy = root.Add<EnemyMovement>();
    // Health and speed are each stored twice with the same value, so an enemy starts at full
    // health and at its base speed. Change the members of a pair together.
    enemy.Health = enemy.MaxHealth = kind.health;
    enemy.speed = enemy.baseSpeed = kind.speed;
    enemy.damage = kind.damage;
    enemy.damageTimerSet = kind.damageTimerSet;
    enemy.CloakDamageTimerSet = kind.cloakTimerSet;
    enemy.DamagePoints = kind.popup;
    // The drops are template names too, and the fallbacks are names that RegisterPickupTemplates
    // registers.
    enemy.xp = t.String("drops.xp", "XpGem");
    enemy.xp4 = t.String("drops.xp4", "XpGem4");
    enemy.xp16 = t.String("drops.xp16", "XpGem16");
    enemy.xp48 = t.String("drops.xp48", "XpGem48");
    enemy.xp1Percent = kind.gems[0];
    enemy.xp4Percent = kind.gems[1];
    enemy.xp16Percent = kind.gems[2];
    enemy.xp48Percent = kind.gems[3];
    enemy.gold = t.String("drops.gold", "GoldCoin");
    enemy.chest = t.String("drops.chest", "Chest");
    enemy.dropChest = kind.dropChest;
    enemy.endGame = kind.endGame;
    // These two come last because they write into the EnemyMovement made above. They also add
    // objects and components while holding a reference to it, so adding a component must not move
    // those already there.
    AddOverlays(root, enemy, kind, t);
    AddSpecial(root, enemy, kind);
}

// ---- what the special kinds leave behind --------------------------------------------------------

// An attack's hit follows the horde's damage factor like a contact hit.
float AttackDamage(const Tuning& t, const std::string& key, float fallback) {
    // Only the file-wide factor is applied here: an amount of 30 with scale.damage at 1.5 gives
    // 45.
    return t.Float(key + "damageAmount", fallback, {0, 100000}) * t.Float("scale.damage", 1, {0, 100});
}

void AttackLayer(GameObject& root) {
    root.SetLayer(LayerNamed("enemyAttack"));
}

// One golden ring bursting out of the commander; enemies it reaches in its first moments charge.
void BuildRallyingCry(GameObject& root) {
    const Tuning& t = Tuning::Load(kData);
    AttackLayer(root);
    const float radius = t.Float("attacks.RallyingCry.radius", 4.5f, {0.01f, 100});
    // The range leaves out zero because the ring's speed below is the radius divided by this.
    const float lifetime = t.Float("attacks.RallyingCry.lifetime", 0.2f, {0.01f, 60});
    root.Add<CircleCollider2D>(radius, Vec2{0, 0.8f}, true);
    auto& skill = root.Add<CommanderSkill>();
    skill.chargeDuration = t.Float("attacks.RallyingCry.chargeDuration", skill.chargeDuration, {0, 60});
    // A shock ring as fast as the cry's reach: out to its edge while the cry lasts.
    auto& ring = root.Add<ParticleSystem>();
    ring.loop = false;
    ring.duration = 0.05f;
    // 1200 a second for 0.05 seconds makes 60 particles, just what maxParticles allows, so the
    // ring leaves as one burst. Raise the rate or the duration and the cap has to grow too.
    ring.emissionRate = 1200;
    ring.maxParticles = 60;
    ring.shapeRadius = 0.3f;
    // An equal minimum and maximum keep the particles on one circle instead of a cloud. With the
    // fallbacks, 4.5 / 0.2 gives 22.5 units a second.
    ring.startSpeedMin = ring.startSpeedMax = radius / lifetime;
    ring.startLifetime = lifetime;
    ring.startSize = 0.28f;
    ring.endSize = 0.12f;
    ring.startColor = Color::Bytes(255, 215, 90, 230);
    ring.endColor = Color::Bytes(255, 160, 40, 60);
    ring.additive = true;
    ring.sortingOrder = 45;
    // The trigger circle goes with the root, so the time in which enemies can be reached is the
    // same as the life of the ring.
    root.GetScene().Destroy(root, lifetime);
}

// Where a thrown boulder will land: a dark shadow that grows as the boulder falls onto it.
void BuildBoulderArea(GameObject& root) {
    // This object has no collider and no Damage of its own, so it only gives warning;
    // BuildBoulderImpact makes the part that hurts.
    const Tuning& t = Tuning::Load(kData);
    Scene& s = root.GetScene();
    // One number sets both the fall and the removal of the root, so the boulder comes down just as
    // the marker goes. Separate values would leave it hanging or cut the fall short.
    const float flight = t.Float("attacks.BoulderArea.lifetime", 2, {0.01f, 60});
    root.tag = "Hazard";  // a spot to keep off (the autoplayer reads it)
    GameObject& shadow = s.CreateObject("Shadow", &root);
    shadow.transform.SetLocalScale({1.6f, 0.55f, 1});
    shadow.transform.SetLocalPosition({0, -0.25f, 0});
    // The shadow is the boulder's own picture, flattened and tinted dark red. Order 5 puts it
    // beneath enemies at the default 30, while the falling boulder at 80 passes over them.
    shadow.Add<SpriteRenderer>("enemy/cyclops/boulder", 5).color = Color::Bytes(120, 10, 10, 150);
    GameObject& boulder = s.CreateObject("Boulder", &root);
    boulder.Add<SpriteRenderer>("enemy/cyclops/boulder", 80);
    boulder.Add<Animator>("enemy/cyclops_boulder");
    auto& drop = boulder.Add<BoulderDrop>();
    drop.height = t.Float("attacks.BoulderArea.height", drop.height, {0, 100});
    drop.flightTime = flight;
    s.Destroy(root, flight);
}

// The boulder's impact: a burst of grit and, for a moment, a hit-box that hurts the hero.
void BuildBoulderImpact(GameObject& root, const std::string& name) {
    const Tuning& t = Tuning::Load(kData);
    // The template's name is also its table in the data, so the plain and the Heavy impact share
    // this code and differ only in radius, damage and lifetime.
    const std::string k = "attacks." + name + ".";
    AttackLayer(root);
    root.Add<CircleCollider2D>(t.Float(k + "radius", 1.3f, {0.01f, 100}), Vec2{0, 0.3f}, true);
    root.Add<Damage>().damageAmount = AttackDamage(t, k, 30);
    auto& grit = root.Add<ParticleSystem>();
    grit.loop = false;
    grit.duration = 0.1f;
    // 400 a second for 0.1 seconds gives about 40 bits of grit.
    grit.emissionRate = 400;
    grit.shapeRadius = 0.4f;
    grit.startSpeedMin = 2;
    grit.startSpeedMax = 6;
    grit.startLifetime = 0.5f;
    grit.startSize = 0.25f;
    grit.endSize = 0.05f;
    grit.startColor = Color::Bytes(150, 135, 120, 255);
    grit.endColor = Color::Bytes(110, 100, 90, 0);
    grit.sortingOrder = 40;
    root.GetScene().Destroy(root, t.Float(k + "lifetime", 0.3f, {0, 60}));
}

// An assassin's slash: the cut where it landed and a fading trail back along its dash; the
// hit-box covers the trail, over the spot it locked on to.
void BuildSlash(GameObject& root, const std::string& name) {
    const Tuning& t = Tuning::Load(kData);
    const std::string k = "attacks." + name + ".";
    const float width = t.Float(k + "width", 2, {0.01f, 100});
    const float height = t.Float(k + "height", 1.2f, {0.01f, 100});
    // The root is the end of the dash, and everything reaches back from it along local -x. The
    // length is the dash past the target plus half the width, so a width of 2 adds 1 to
    // kDashBeyond.
    float length = JungleAssassin::kDashBeyond + width / 2;
    AttackLayer(root);
    // Centred half a length back, the box runs from -length to 0, the same stretch as the trail.
    root.Add<BoxCollider2D>(Vec2{length, height}, Vec2{-length / 2, 0}, true);
    root.Add<Damage>().damageAmount = AttackDamage(t, k, 18);
    auto& trail = root.Add<LineRenderer>();
    // The points below are offsets from the root, so the trail turns with the slash only while
    // this is off.
    trail.useWorldSpace = false;
    trail.SetPosition(0, {-length, 0, 0});
    trail.SetPosition(1, {0, 0, 0});
    trail.startWidth = height * 0.15f;
    trail.endWidth = height * 0.5f;
    trail.colorGradient = {Color::Bytes(120, 220, 255, 0), Color::Bytes(220, 250, 255, 200)};
    trail.sortingOrder = 44;
    GameObject& cut = root.GetScene().CreateObject("Cut", &root);
    // This makes the picture exactly as wide as the data asks: art 4 units wide with a width of 2
    // is scaled by 0.5. The same factor is used for both axes, so the art keeps its proportions
    // and the height setting does not affect it.
    float scale = width / SpriteWorldSize("enemy/jungle_assassin/slash").x;
    cut.transform.SetLocalScale({scale, scale, 1});
    cut.Add<SpriteRenderer>("enemy/jungle_assassin/slash", 45);
    // The cut's animation ends the whole slash.
    auto& anim = cut.Add<Animator>("enemy/jungle_assassin_slash");
    // The callback holds the root by reference, so it must not run after the root is gone; the
    // animator sits on a child of that root. The event name has to match the one in the animation,
    // as no timer removes the slash.
    anim.OnEvent("DestroyObject", [&root] { root.GetScene().Destroy(root); });
}

}  // namespace

void RegisterEnemyTemplates(Engine& engine) {
    const Tuning& t = Tuning::Load(kData);
    for (const std::string& name : t.Keys("kinds")) {
        EnemyKind kind = ReadKind(t, name);
        // The kind is captured by value because the local one ends with this turn of the loop,
        // long before an enemy is built.
        engine.templates.Register(name, [kind](GameObject& root) { BuildEnemy(root, kind); });
    }
    engine.templates.Register("RallyingCry", BuildRallyingCry);
    engine.templates.Register("BoulderArea", BuildBoulderArea);
    for (const char* impact : {"BoulderImpact", "BoulderImpactHeavy"})
        engine.templates.Register(impact,
                                  [name = std::string(impact)](GameObject& root) { BuildBoulderImpact(root, name); });
    for (const char* slash : {"AssassinSlash", "AssassinSlashHeavy"})
        engine.templates.Register(slash, [name = std::string(slash)](GameObject& root) { BuildSlash(root, name); });
}

}  // namespace hf
