#pragma once

namespace hf {

class Engine;
class GameObject;

// The "Fireball" and the evolved staff's "DragonBreath".
void RegisterFireStaffTemplates(Engine& engine);
// Puts the fire staff's controller on the hero, with its numbers from assets/data/fire_staff.toml.
void AddFireStaff(GameObject& hero);
// Grants the fire staff and evolves it at once (benchmarks and tools).
void EvolveFireStaffForBench(GameObject& hero);

}  // namespace hf
