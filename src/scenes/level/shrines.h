#pragma once
// The level's shrines: each is a ring of stones on the ground, one standing stone per colour
// and a glow for the hero's visit, with the trigger that tells ShrineBuffer when the hero
// enters and leaves. A ShrineKeeper keeps a few of them along the hero's way. Numbers from
// assets/data/shrines.toml.
#include "platform/core/math.h"

namespace hf {

class GameObject;
class Scene;

struct ShrineColours {
    bool blue = false, red = false, yellow = false, purple = false;
};

// One shrine at `local` under `parent` (or in the world without one).
GameObject& BuildShrine(Scene& s, GameObject* parent, Vec2 local, ShrineColours colours);

}  // namespace hf
