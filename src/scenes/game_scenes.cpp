#include "scenes/game_scenes.h"

#include <string>

#include "enemies/spawner.h"
#include "platform/ads/install_ads.h"
#include "platform/core/engine.h"
#include "scenes/demo/render_demo.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/enemies/pickup_templates.h"
#include "scenes/enemies/prop_templates.h"
#include "scenes/hero_templates.h"
#include "scenes/level/level_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/multiplayer/lobby_scene.h"
#include "scenes/multiplayer/mp_templates.h"
#include "scenes/run/run_screens.h"
#include "scenes/weapons/weapon_list.h"

namespace hf {

void RegisterGameScenes(Engine& engine, const SceneOptions& options) {
    InstallAds(engine, options.headless);
    RegisterHeroTemplates(engine);
    RegisterEnemyTemplates(engine);
    RegisterPickupTemplates(engine);
    RegisterPropTemplates(engine);
    RegisterWeaponTemplates(engine);
    RegisterRunTemplates(engine);
    RegisterMultiplayerTemplates(engine);
    engine.RegisterScene(0, "MainMenu", BuildMainMenu);
    engine.RegisterScene(4, "Match", BuildMatch);
    engine.RegisterScene(5, "MultiplayerLobby", BuildLobby);
    for (int level = 1; level <= 3; ++level)
        engine.RegisterScene(level, "Level" + std::to_string(level), [level, minute = options.startMinute](Scene& s) {
            BuildLevel(s, level);
            // --minute: the clock jumps ahead once the run has started.
            if (GameObject* spawner = s.Find("Spawner"))
                if (auto* clock = spawner->Get<Spawner>()) clock->skipMinutesAtStart = minute;
        });
    // Not part of the game: shows the drawing and UI pieces (hordefall --scene 90).
    engine.RegisterScene(kRenderDemoScene, "RenderDemo", BuildRenderDemo);
}

}  // namespace hf
