#pragma once
// Physics layers by name. assets/data/layers.toml gives each layer its number once
// ("weapon = 13"), or makes a name stand for another layer ("enemyAttack = \"enemy\"");
// templates and components ask for a layer by its name, so no number is written twice.
//
//     root.SetLayer(LayerNamed("weapon"));
//     mask |= LayerBit(LayerNamed("enemy"));
#include <string_view>

namespace hf {

// The layer (0 to 31) named in data/layers.toml. A name the file lacks, or a number out of
// range, stops a debug build; a release build logs it once and answers layer 0.
int LayerNamed(std::string_view name);

}  // namespace hf
