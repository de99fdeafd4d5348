#include "scenes/game_scenes.h"

#include <memory>
#include <string>

#include "enemies/spawner.h"
#include "menus/screenshot_script.h"
#include "platform/ads/install_ads.h"
#include "platform/core/engine.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/enemies/pickup_templates.h"
#include "scenes/enemies/prop_templates.h"
#include "scenes/hero_templates.h"
#include "scenes/level/level_scene.h"
#include "scenes/menu/menu_scene.h"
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
    // --minute is for the scene the game starts in; runs begun later from the menu start at 0:00.
    auto minuteLeft = std::make_shared<int>(options.startMinute);
    // Every scene takes the developer's screenshot key (P).
    auto scene = [minuteLeft](Engine::SceneBuilder build) {
        return [minuteLeft, build](Scene& s) {
            build(s);
            *minuteLeft = 0;
            s.CreateObject("Screenshot").Add<ScreenshotScript>();
        };
    };
    engine.RegisterScene(0, "MainMenu", scene(BuildMainMenu));
    for (int level = 1; level <= 3; ++level)
        engine.RegisterScene(level, "Level" + std::to_string(level), scene([level, minuteLeft](Scene& s) {
                                 BuildLevel(s, level);
                                 // --minute: the clock jumps ahead once the run has started.
                                 if (GameObject* spawner = s.Find("Spawner"))
                                     if (auto* clock = spawner->Get<Spawner>()) clock->skipMinutesAtStart = *minuteLeft;
                             }));
}

}  // namespace hf
