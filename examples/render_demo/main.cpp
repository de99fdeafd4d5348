// The engine's drawing, animation, effects and UI pieces in one scene, outside the game:
//
//     build/hordefall_render_demo                     # a window
//     build/hordefall_render_demo --seconds 3 --screenshot /tmp/demo.png
//
// It takes the game's command line (ParseOptions) and runs the same engine loop (RunGame)
// with a set-up of its own: no game scene or template is registered.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "platform/audio/install_audio.h"
#include "platform/core/engine.h"
#include "render_demo/render_demo.h"

namespace {

void SetUpDemo(hf::Engine& engine, const hf::Options& options) {
    hf::InstallAudio(engine, options.headless);
    engine.RegisterScene(0, "RenderDemo", hf::BuildRenderDemo);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    hf::ParseResult parsed = hf::ParseOptions(args);
    if (!parsed.options) {
        if (parsed.error.empty()) {
            std::printf("%s", hf::UsageText().c_str());
            return 0;
        }
        std::fprintf(stderr, "hordefall_render_demo: %s\n%s", parsed.error.c_str(), hf::UsageText().c_str());
        return 2;
    }
    hf::Options options = *parsed.options;
    options.scene = 0;  // the demo is the only scene
    return hf::RunGame(options, SetUpDemo);
}
