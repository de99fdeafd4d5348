#pragma once
// Connects what the hero and the horde tell (hero/hero_events.h, Spawner's events) to the run
// that listens: the offer screen, the end of the run, the music, the weapons and the HUD slots.
// The lower floors never call up; this is the one place that says who hears what.
namespace hf {

class EndGameController;
class GameObject;
class LevelUpUpgradeScript;
class MusicController;
class Spawner;

void WireRun(GameObject& hero, LevelUpUpgradeScript& record, EndGameController& end, MusicController& music,
             Spawner* spawner);

}  // namespace hf
