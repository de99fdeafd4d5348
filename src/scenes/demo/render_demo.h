#pragma once
// A scene that shows the drawing, animation, effects and UI pieces working together.
namespace hf {

class Scene;

constexpr int kRenderDemoScene = 90;
void BuildRenderDemo(Scene& scene);

}  // namespace hf
