#pragma once

namespace hf {

class Engine;
class GameObject;

// The axes are no templates: they are children of the hero (see AddChainedAxes). Registered
// for the weapon list all the same; it registers nothing.
void RegisterChainedAxesTemplates(Engine& engine);
// Puts the axes' controller on the hero with the turning "AxesParent" and its fifteen hidden
// axes on chains, numbers from assets/data/chained_axes.toml.
void AddChainedAxes(GameObject& hero);
// Grants the chained axes and evolves them at once (benchmarks and tools).
void EvolveChainedAxesForBench(GameObject& hero);

}  // namespace hf
