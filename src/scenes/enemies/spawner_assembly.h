#pragma once

namespace hf {

class Scene;
class Spawner;

// The level's physics layer pairs (assets/data/layers.toml) and its spawner with the tier table,
// placement band, props and enemy templates of assets/data/spawner.toml. The HUD is built first:
// the spawner writes its "RunClock".
Spawner& BuildSpawner(Scene& scene, int level);

}  // namespace hf
