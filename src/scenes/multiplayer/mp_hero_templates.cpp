// The networked heroes: a body every hero shares (sprite, physics, movement, health, team ring,
// health bar, the hidden "StabbedAxe") and what each hero adds for its attack.
#include <string>

#include "hero/stat_bar.h"
#include "menus/anti_flip_for_canvas.h"
#include "multiplayer/arakin_controller.h"
#include "multiplayer/artaz_control.h"
#include "multiplayer/collider_damage_script.h"
#include "multiplayer/dovizaz_control.h"
#include "multiplayer/mira_control.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_char_stats.h"
#include "multiplayer/mp_ids.h"
#include "platform/core/engine.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/multiplayer/mp_layers.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Assembles the five networked heroes. Each registered builder first calls BuildBody with its
// entry of the shared hero table, then adds whatever its attack needs and links those parts into
// its control script by pointer. Tedoras adds nothing and Arakin only a controller, while the
// other three also get child objects for weapons, arms or hit-boxes. BuildBody must come first,
// since it sets up the common components and returns the movement component that Dovizaz's hit-box
// needs.
const Tuning& Data() {
    return Tuning::Load("data/multiplayer.toml");
}

// Builds the bar and name above the hero and hands stats the three parts it updates. The name
// label starts empty, as the player is not known while the template is built.
void AddHealthBar(GameObject& hero, MpCharStats& stats) {
    Scene& s = hero.GetScene();
    GameObject& barCanvas = s.CreateObject("HealthBarCanvas", &hero);
    barCanvas.transform.SetLocalPosition({0, 1.78f, 0});
    Canvas& c = barCanvas.Add<Canvas>(RenderMode::WorldSpace);
    c.worldSize = {160, 60};
    // Scales canvas units down to world units: 160 by 60 becomes 1.6 by 0.6.
    c.worldScale = 1.0f / 100;
    c.sortingOrder = 45;
    barCanvas.Add<AntiFlipForCanvas>();
    Text& name = ui::Label(barCanvas, "Name", {0.5f, 1}, {0, -14}, {320, 30}, "", 22);
    name.outlineWidth = 2;
    Image& frame = ui::Picture(barCanvas, "Frame", {0.5f, 0}, {0, 12}, {130, 18}, "", Color(0.06f, 0.04f, 0.08f, 0.9f));
    // The fill is 6 units smaller than the frame both ways, which leaves a dark border of 3 on
    // each side.
    Image& fill = ui::Picture(frame.Object(), "Fill", {0.5f, 0.5f}, {0, 0}, {124, 12}, "ui/bar_fill");
    fill.fillMethod = FillMethod::Horizontal;
    StatBar& bar = barCanvas.Add<StatBar>();
    bar.slider = &fill;
    stats.healthBar = &bar;
    stats.healthFill = &fill;
    stats.nameLabel = &name;
}

// The body every networked hero has.
MpCharMovement& BuildBody(GameObject& hero, const mp::MpHero& h, const std::string& controller) {
    const Tuning& t = Data();
    Scene& s = hero.GetScene();
    hero.tag = h.tag;
    hero.SetLayer(kMpHeroLayer);
    hero.Add<SpriteRenderer>(std::string(h.sprite) + "/idle", 30);
    hero.Add<Animator>(controller);
    auto& flash = hero.Add<SpriteFlashScript>();
    auto& body = hero.Add<Rigidbody2D>();
    body.gravityScale = 0;
    // A collision must not spin the body, because the ring, the health bar and the weapons are its
    // children and would turn with it.
    body.fixedRotation = true;
    body.linearDamping = t.Float("hero.linearDamping", 8, {0, 100});
    auto& shape = hero.Add<CircleCollider2D>();
    shape.radius = t.Float("hero.colliderRadius", 0.4f, {0.05f, 3});
    // Lifts the circle off the hero's origin at the feet: with the default radius of 0.4 it covers
    // heights 0.2 to 1.0.
    shape.offset = {0, 0.6f};

    GameObject& ring = s.CreateObject("TeamRing", &hero);
    auto& ringSprite = ring.Add<SpriteRenderer>("mp/team_ring", 29);
    ring.transform.SetLocalPosition({0, 0.05f, 0});

    auto& move = hero.Add<MpCharMovement>();
    // The old baseSpeed is read as the default before either field is written, so both speeds
    // start out equal whether or not the file has the key.
    move.baseSpeed = move.currentSpeed = t.Float("hero.baseSpeed", move.baseSpeed, {0, 50});
    move.selectedHeroId = h.number;
    move.teamRing = &ringSprite;

    auto& stats = hero.Add<MpCharStats>();
    stats.maxHealth = t.Float("hero.maxHealth", stats.maxHealth, {1, 100000});
    // Must follow the line that sets maxHealth, or a tuned maximum would leave the hero starting
    // with the untuned health.
    stats.health = stats.maxHealth;
    stats.srFlash = &flash;

    // No script is given a pointer to this child here, so code that shows it has to find it on the
    // hero; keep its name in step with such code.
    GameObject& stabbed = s.CreateObject("StabbedAxe", &hero);
    stabbed.Add<SpriteRenderer>("mp/stabbed_axe", 32);
    stabbed.transform.SetLocalPosition({0.05f, 0.75f, 0});
    stabbed.SetActive(false);

    AddHealthBar(hero, stats);
    return move;
}

// A fixed point on the hero itself. Mira has her own point on the bow instead.
GameObject& SpawnPoint(GameObject& hero, Vec2 at) {
    GameObject& p = hero.GetScene().CreateObject("SpawnPoint", &hero);
    p.transform.SetLocalPosition({at.x, at.y, 0});
    return p;
}

void BuildDovizaz(GameObject& hero) {
    const Tuning& t = Data();
    // Heroes are picked from the table by position, here and in the other builders. Reordering
    // kMpHeroes without changing these indices would give a hero another's tag, sprite and number.
    MpCharMovement& move = BuildBody(hero, mp::kMpHeroes[0], "mp/dovizaz");
    Scene& s = hero.GetScene();
    auto& d = hero.Add<DovizazContol>();
    d.forceMultiplier = t.Float("dovizaz.forceMultiplier", d.forceMultiplier, {0, 100});

    GameObject& hit = s.CreateObject("SwordHitBox", &hero);
    hit.SetLayer(kMpAttackLayer);
    hit.transform.SetLocalPosition({0.85f, 0.65f, 0});
    auto& box = hit.Add<BoxCollider2D>();
    box.isTrigger = true;
    // The box is centred on its object at x 0.85, so reach grows both ways: 1.3 covers 0.2 to 1.5
    // in front of the hero, while 2 would cover -0.15 to 1.85, partly behind him.
    box.size = {t.Float("dovizaz.reach", 1.3f, {0.1f, 5}), 1.3f};
    auto& damage = hit.Add<ColliderDamageScript>();
    damage.damage = t.Float("dovizaz.damage", damage.damage, {0, 1000});
    // The damage script sits on the child, so it needs this link to get at the hero who swings.
    damage.mpCharMove = &move;
    box.SetEnabled(false);  // on only during a swing's strike frames
    d.hitBox = &box;

    GameObject& arc = s.CreateObject("SwingArc", &hero);
    arc.transform.SetLocalPosition({0.7f, 0.7f, 0});
    arc.Add<SpriteRenderer>("mp/sword_arc", 33);
    arc.Add<Animator>("mp/sword_arc");
    d.swingArc = &arc;
}

void BuildTedoras(GameObject& hero) {
    BuildBody(hero, mp::kMpHeroes[1], "hero/tedoras");
}

void BuildMira(GameObject& hero) {
    BuildBody(hero, mp::kMpHeroes[2], "mp/mira");
    Scene& s = hero.GetScene();
    auto& mira = hero.Add<MiraControl>();
    GameObject& bow = s.CreateObject("Bow", &hero);
    bow.transform.SetLocalPosition({0.25f, 0.72f, 0});
    bow.Add<SpriteRenderer>("mp/mira_bow", 31);
    bow.Add<Animator>("mp/mira_bow");
    // The link runs both ways: the script on the bow knows its MiraControl, and MiraControl knows
    // the bow object.
    bow.Add<Bow>().miraControl = &mira;
    mira.bow = &bow;
    // A child of the bow rather than of the hero, so the point follows when the bow turns or
    // moves.
    GameObject& nock = s.CreateObject("SpawnPoint", &bow);
    nock.transform.SetLocalPosition({0.1f, 0, 0});
    mira.spawnPoint = &nock;
}

void BuildArtaz(GameObject& hero) {
    BuildBody(hero, mp::kMpHeroes[3], "mp/artaz");
    Scene& s = hero.GetScene();
    auto& artaz = hero.Add<ArtazControl>();
    GameObject& arms = s.CreateObject("Arms", &hero);
    arms.transform.SetLocalPosition({0.1f, 0.8f, 0});
    arms.Add<SpriteRenderer>("mp/artaz_arm", 31);
    arms.Add<Animator>("mp/artaz_arms");
    artaz.arms = &arms;
    artaz.spawnPoint = &SpawnPoint(hero, {0.2f, 0.8f});
}

void BuildArakin(GameObject& hero) {
    BuildBody(hero, mp::kMpHeroes[4], "hero/arakin");
    hero.Add<ArakinController>();
}

}  // namespace

// These strings are the keys the templates are asked for by, so a renamed one must change wherever
// it is requested.
void RegisterMpHeroTemplates(Engine& engine) {
    engine.templates.Register("Heroes/Dovizaz", BuildDovizaz);
    engine.templates.Register("Heroes/Tedoras", BuildTedoras);
    engine.templates.Register("Heroes/Mira", BuildMira);
    engine.templates.Register("Heroes/Artaz", BuildArtaz);
    engine.templates.Register("Heroes/Arakin", BuildArakin);
}

}  // namespace hf
