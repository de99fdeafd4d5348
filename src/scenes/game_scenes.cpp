#include "scenes/game_scenes.h"

#include "platform/core/engine.h"
#include "scenes/demo/render_demo.h"

namespace hf {

void RegisterGameScenes(Engine& engine, const Options& /*options*/) {
    // The main menu; for now an empty scene that the levels will return to.
    engine.RegisterScene(0, "MainMenu", [](Scene&) {});
    // Not part of the game: shows the drawing and UI pieces (hordefall --scene 90).
    engine.RegisterScene(kRenderDemoScene, "RenderDemo", BuildRenderDemo);
}

}  // namespace hf
