// The match (scene 4): a meadow with a spawn point per team, the movement stick, the leave
// button and the spawner that makes this client's hero. The heroes of the others arrive over
// the network.
#include "multiplayer/hero_spawner.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "scenes/backdrop.h"
#include "scenes/multiplayer/lobby_scene.h"
#include "scenes/multiplayer/mp_layers.h"
#include "scenes/multiplayer/mp_templates.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Centred at (480, 360) with twice that size, the zone starts exactly at the canvas's bottom left
// corner. It takes its name from MpCharMovement, so both sides agree on it.
void BuildMovementStick(GameObject& canvas) {
    GameObject& zone = ui::Box(canvas, MpCharMovement::kJoystickName, {0, 0}, {480, 360}, {960, 720});
    ui::MovementStick(zone);
}

}  // namespace

void BuildMatch(Scene& s) {
    const Tuning& t = Tuning::Load("data/multiplayer.toml");
    // Heroes pass through each other and so do attacks, but the hero against attack pair is left
    // as it was. Without a physics world this step is skipped.
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->IgnoreLayerCollision(kMpHeroLayer, kMpHeroLayer);
        world->IgnoreLayerCollision(kMpAttackLayer, kMpAttackLayer);
    }
    GameObject& cam = MainCamera(s, t.Float("match.cameraSize", 7, {2, 40}));
    auto& follow = cam.Add<FollowCamera>();
    follow.offset = {0, 1};
    follow.smoothTime = 0.15f;

    Meadow(s, 80, 90, 4);

    // The distance is measured from the middle to each side, so the default of 6 puts the two
    // teams 12 apart.
    float gap = t.Float("match.spawnDistance", 6, {0, 50});
    GameObject& left = s.CreateObject("LeftTeamSpawnPoint");
    left.transform.SetPosition({-gap, 0, 0});
    GameObject& right = s.CreateObject("RightTeamSpawnPoint");
    right.transform.SetPosition({gap, 0, 0});

    GameObject& canvas = ui::ScreenCanvas(s, "MatchCanvas", 10);
    BuildMovementStick(canvas);
    Button& leave = ui::MenuButton(canvas, "LeaveButton", {0, 1}, {170, -70}, {300, 96}, "22", 36, "lobby");
    leave.onClick.AddListener([] { BackToMenu(); });

    GameObject& spawnerObject = s.CreateObject("HeroSpawner");
    auto& spawner = spawnerObject.Add<HeroSpawner>();
    // Both lists grow together, so one index gives a hero's template and its matching canvas.
    for (const mp::MpHero& h : mp::kMpHeroes) {
        spawner.heroes.push_back(h.templateName);
        spawner.heroCanvases.push_back(std::string("Canvases/") + h.name);
    }
    spawner.leftTeamSpawnPoint = &left;
    spawner.rightTeamSpawnPoint = &right;
    // The follow camera gets no target here; the spawner receives it along with both spawn points,
    // since the hero does not exist yet.
    spawner.cam = &follow;
}

// Gathers all multiplayer templates in one call. It has to run before the match or lobby creates
// objects by template name.
void RegisterMultiplayerTemplates(Engine& engine) {
    RegisterMpHeroTemplates(engine);
    RegisterMpAttackTemplates(engine);
    RegisterMpCanvasTemplates(engine);
    RegisterLobbyTemplates(engine);
}

}  // namespace hf
