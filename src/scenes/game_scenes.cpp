#include "scenes/game_scenes.h"

#include <string>

#include "enemies/spawner.h"
#include "platform/core/engine.h"
#include "scenes/demo/render_demo.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/enemies/pickup_templates.h"
#include "scenes/enemies/prop_templates.h"
#include "scenes/hero_templates.h"
#include "scenes/level/level_scene.h"

namespace hf {

void RegisterGameScenes(Engine& engine, const Options& options) {
    RegisterHeroTemplates(engine);
    RegisterEnemyTemplates(engine);
    RegisterPickupTemplates(engine);
    RegisterPropTemplates(engine);
    // The main menu is not built yet: scene 0 goes straight on to the first level.
    engine.RegisterScene(0, "MainMenu", [&engine](Scene&) { engine.LoadScene(1); });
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
