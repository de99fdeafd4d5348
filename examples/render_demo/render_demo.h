#pragma once
// A scene that shows the engine's drawing, animation, effects and UI pieces working together
// (the example target hordefall_render_demo).
namespace hf {

class Scene;

void BuildRenderDemo(Scene& scene);

}  // namespace hf
