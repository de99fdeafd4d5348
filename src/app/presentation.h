#pragma once
// Puts what the player sees and touches into the engine: drawing (window or headless), input,
// UI routing and the languages. Both return false, with the reason in `error`, when the game's
// art or texts are damaged or no window can be opened; the game then stops before a frame.
#include <string>

#include "app/options.h"

namespace hf {

class Engine;

bool InstallDesktop(Engine& engine, const Options& options, std::string* error);
bool InstallHeadless(Engine& engine, const Options& options, std::string* error);

}  // namespace hf
