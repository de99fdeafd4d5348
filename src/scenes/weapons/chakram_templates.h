#pragma once

namespace hf {

class Engine;
class GameObject;

// The chakrams "Chakram" and "EvolvedChakram".
void RegisterChakramTemplates(Engine& engine);
// Puts the chakram's controller on the hero, with its numbers from assets/data/chakram.toml.
void AddChakram(GameObject& hero);

}  // namespace hf
