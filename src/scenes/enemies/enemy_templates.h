#pragma once

namespace hf {

class Engine;

// One template per enemy kind of assets/data/enemies.toml (named as its key), and what the
// special kinds leave behind: "RallyingCry", "BoulderArea", the boulder impacts and the slashes.
void RegisterEnemyTemplates(Engine& engine);

}  // namespace hf
