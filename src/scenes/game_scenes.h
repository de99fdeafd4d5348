#pragma once
#include "app/options.h"

namespace hf {

class Engine;

// Registers every scene (by build index) and every object template of the game.
void RegisterGameScenes(Engine& engine, const Options& options);

}  // namespace hf
