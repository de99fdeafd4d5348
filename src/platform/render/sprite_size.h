#pragma once
// The natural size of a sprite in world units, for fitting colliders to the art.
#include <string_view>

#include "platform/core/math.h"

namespace hf {

// {1, 1} when there is no atlas (tests without drawing) or no such sprite.
Vec2 SpriteWorldSize(std::string_view sprite);

}  // namespace hf
