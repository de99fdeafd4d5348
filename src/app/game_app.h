#pragma once
#include "app/options.h"

namespace hf {

class Engine;

// Sets up the engine with every module, scene and template of the game.
void SetUpGame(Engine& engine, const Options& options);
// What fills the engine once its window (or headless stand-in) is up: the game's modules and
// scenes, or an example's own.
using SetUp = void (*)(Engine& engine, const Options& options);
// Runs the game as the options say; returns the process exit code.
int RunGame(const Options& options, SetUp setUp = SetUpGame);
// Runs frames for the options' seconds without window or sound and fills the report.
void RunHeadless(Engine& engine, const Options& options);

}  // namespace hf
