#pragma once

namespace hf {

class Scene;
class LevelUpUpgradeScript;
class MusicController;

// The run's HUD: experience bar with the level, weapon and item slots, the buff lines, kill counter, run clock,
// the playing song, the joystick, and the pause control with the pause screen, which holds the
// stats panel.
void BuildLevelHud(Scene& scene, LevelUpUpgradeScript& record, MusicController* music);

}  // namespace hf
