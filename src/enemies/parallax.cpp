/*
 * Each frame places the layer at its anchor plus a share of the camera's x, then shifts the anchor
 * once the camera has outrun the layer.
 */
#include "enemies/parallax.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

void Parallax::OnStart() {
    startpos = Position2D().x;
    if (baseSRenderer) length = baseSRenderer->Bounds().w;
}

void Parallax::Tick(float) {
    if (!cam) return;
    float camX = cam->Position2D().x;
    temp = camX * (1 - parallaxEffect);
    dist = camX * parallaxEffect;
    Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({startpos + dist, p.y, p.z});
    // With share 0.5, width 20 and anchor 0, a camera at 41 gives temp 20.5, so the anchor becomes
    // 20 and shows from the next frame.
    if (temp > startpos + length) startpos += length;
    else if (temp < startpos - length) startpos -= length;
}

}  // namespace hf
