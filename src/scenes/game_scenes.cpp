#include "scenes/game_scenes.h"

#include "platform/core/engine.h"

namespace hf {

void RegisterGameScenes(Engine& engine, const Options& /*options*/) {
    // The main menu; for now an empty scene that the levels will return to.
    engine.RegisterScene(0, "MainMenu", [](Scene&) {});
}

}  // namespace hf
