#pragma once
// The options panel (music and effects volume, visual effects, post-processing quality) over a
// dimmed screen, hidden until a control shows it. The menu and the pause screen both use it.
namespace hf {

class GameObject;

// Builds it as the last child of `canvas`; its close button hides it again.
GameObject& BuildOptionsPanel(GameObject& canvas);

// For the pause screen: an options button on `pausePanel` and the options panel over the whole
// of `canvas` (build it after the pause screen so it lies on top). Returns the button.
GameObject& BuildPauseOptions(GameObject& canvas, GameObject& pausePanel);

}  // namespace hf
