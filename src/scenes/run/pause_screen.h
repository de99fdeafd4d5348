#pragma once

namespace hf {

class GameObject;
class PauseMenuController;

// The HUD's pause control (also pressed by Esc and a gamepad's Start) and the pause screen it
// opens: a dimmed view with its continue control. Returns the screen's "Panel", where the HUD
// puts the stats panel.
GameObject& BuildPauseScreen(GameObject& canvas);

}  // namespace hf
