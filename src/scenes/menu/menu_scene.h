#pragma once
namespace hf {

class Scene;

// Scene 0: the main menu.
void BuildMainMenu(Scene& scene);

}  // namespace hf
