#include "scenes/game_scenes.h"

#include <string>

#include "platform/ads/install_ads.h"
#include "platform/core/engine.h"
#include "scenes/demo/render_demo.h"
#include "scenes/hero_templates.h"
#include "scenes/level/level_scene.h"
#include "scenes/weapons/sword_templates.h"
#include "scenes/run/run_screens.h"

namespace hf {

void RegisterGameScenes(Engine& engine, const Options& options) {
    InstallAds(engine, options.headless);
    RegisterHeroTemplates(engine);
    RegisterSwordTemplates(engine);
    RegisterRunTemplates(engine);
    // The main menu is not built yet: scene 0 goes straight on to the first level.
    engine.RegisterScene(0, "MainMenu", [&engine](Scene&) { engine.LoadScene(1); });
    for (int level = 1; level <= 3; ++level)
        engine.RegisterScene(level, "Level" + std::to_string(level), [level](Scene& s) { BuildLevel(s, level); });
    // Not part of the game: shows the drawing and UI pieces (hordefall --scene 90).
    engine.RegisterScene(kRenderDemoScene, "RenderDemo", BuildRenderDemo);
}

}  // namespace hf
