// Hordefall: starts the game (or a headless run) as the command line says.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    hf::ParseResult parsed = hf::ParseOptions(args);
    if (!parsed.options) {
        if (parsed.error.empty()) {
            std::printf("%s", hf::UsageText().c_str());
            return 0;
        }
        std::fprintf(stderr, "hordefall: %s\n%s", parsed.error.c_str(), hf::UsageText().c_str());
        return 2;
    }
    return hf::RunGame(*parsed.options);
}
