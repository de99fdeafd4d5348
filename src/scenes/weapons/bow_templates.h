#pragma once

namespace hf {

class Engine;
class GameObject;

// The arrows "BasicArrow", "MirasArrow", "ArakinsArrow", "BarentsArrow" and Barent's
// "BarentExplosion".
void RegisterBowTemplates(Engine& engine);
// Puts the bow's controller on the hero, with its numbers from assets/data/bow.toml.
void AddBow(GameObject& hero);
// Grants the bow and evolves it at once (benchmarks and tools): the hero's flags choose the
// form as a chest's evolution would.
void EvolveBowForBench(GameObject& hero);

}  // namespace hf
