#pragma once
// The pieces of the main menu scene, each wiring its controls into the menu's controller.
namespace hf {

class GameObject;
class MainMenuController;
class MenuNavigator;
class Scene;

namespace menu {

// Each page fills the whole canvas; the navigator shows one at a time.
GameObject& BuildHeroPage(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator);
GameObject& BuildUpgradePage(GameObject& canvas, MainMenuController& menu);
GameObject& BuildLevelPage(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator,
                           GameObject& loadingPanel);
// Title, page tabs, saved gold, the options button and the language flag.
void BuildTopBar(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator, GameObject& optionsPanel);
// Covers the menu while the level loads, with a hint.
GameObject& BuildLoadingPanel(GameObject& canvas, MainMenuController& menu);

}  // namespace menu
}  // namespace hf
