#pragma once
// The run's interrupting screens, built into a level scene: the level-up offers and the chest
// (owned by LevelUpUpgradeScript), the fade and the end screens (EndGameController), and the
// passive items on the hero. Canvas orders: HUD 10, offers and chest 30, fade 40, end screens
// 50, the house advert 100.
namespace hf {

class EndGameController;
class Engine;
class GameObject;
class LevelUpUpgradeScript;
class Scene;

// The thirteen passive items and the fire rune on the hero's "Accessories".
void AddPassiveItems(GameObject& hero);
// Builds every screen and wires it into the two controllers. Call it after the HUD and the
// pause menu, whose controls it finds by name ("HUD/Joystick", "ContinueButton").
void BuildRunScreens(Scene& scene, LevelUpUpgradeScript& record, EndGameController& end);
// The "HouseAdvert" template the desktop advert provider shows.
void RegisterRunTemplates(Engine& engine);

// The parts, one file each.
void BuildOfferScreen(GameObject& canvas, LevelUpUpgradeScript& record);
void BuildChestScreen(GameObject& canvas, LevelUpUpgradeScript& record);
void BuildFade(GameObject& canvas, EndGameController& end);
void BuildEndScreens(GameObject& canvas, EndGameController& end);

}  // namespace hf
