#pragma once
// What the menu, the lobby and the match stand on: the main camera, kept at 16:9, and a patch
// of the first level's meadow. The level builds its own (it follows the hero, its ground comes
// in chunks).
#include <cstdint>

#include "platform/core/scene.h"

namespace hf {

class GroundTiles;

// The camera tagged "MainCamera", ten units back, showing `orthographicSize` units above and
// below the centre.
GameObject& MainCamera(Scene& s, float orthographicSize);
// `size` units of the first level's ground with `decorCount` pieces of decor, laid out by `seed`.
GroundTiles& Meadow(Scene& s, float size, int decorCount, uint32_t seed);

}  // namespace hf
