#pragma once
// Registers every scene (by build index) and every object template of the game.
namespace hf {

class Engine;

// What the command line changes in the scenes themselves.
struct SceneOptions {
    bool headless = false;  // the scripted advert provider instead of the desktop one
    int startMinute = 0;    // --minute: the level clock jumps ahead once the run has started
};

void RegisterGameScenes(Engine& engine, const SceneOptions& options);

}  // namespace hf
