/*
 * Looks a sprite up by name in the current atlas, with a one-unit square as the fallback size.
 */
#include "platform/render/sprite_size.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite_atlas.h"

namespace hf {

Vec2 SpriteWorldSize(std::string_view sprite) {
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    const Sprite* s = atlas ? atlas->Find(sprite) : nullptr;
    return s ? s->WorldSize() : Vec2{1, 1};
}

}  // namespace hf
