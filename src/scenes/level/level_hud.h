#pragma once

namespace hf {

class Scene;
class LevelUpUpgradeScript;
class MusicController;

// The run's HUD: experience bar with the level, weapon and item slots, kill counter, run clock,
// the playing song, the stats panel (hidden until the pause screen shows it) and the joystick.
void BuildLevelHud(Scene& scene, LevelUpUpgradeScript& record, MusicController* music);

}  // namespace hf
