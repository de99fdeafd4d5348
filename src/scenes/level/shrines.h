#pragma once
// The level's shrines: each is a ring of stones on the ground, one standing stone per colour
// and a glow for the hero's visit, with the trigger that tells ShrineBuffer when the hero
// enters and leaves. A few stand in every map chunk, so they travel with the chunks the map
// moves ahead of the hero. Numbers from assets/data/shrines.toml.
#include <cstdint>

#include "platform/core/math.h"

namespace hf {

class GameObject;
class Scene;

struct ShrineColours {
    bool blue = false, red = false, yellow = false, purple = false;
};

// One shrine at `local` under `parent` (or in the world without one).
GameObject& BuildShrine(Scene& s, GameObject* parent, Vec2 local, ShrineColours colours);

// The chunk's shrines at spots drawn from `seed`, so a chunk keeps its shrines wherever the map
// puts it. On the strip level, `halfHeight` > 0 keeps them on the ground (|local y| within it).
void PlaceShrines(GameObject& chunk, uint32_t seed, float chunkSize, float halfHeight);

}  // namespace hf
