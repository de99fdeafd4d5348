#pragma once

namespace hf {

class Scene;

// Builds level 1, 2 or 3: camera, endless ground, background layers, camera walls, the hero,
// the run's controllers, music, HUD and the spawner.
void BuildLevel(Scene& scene, int level);

}  // namespace hf
