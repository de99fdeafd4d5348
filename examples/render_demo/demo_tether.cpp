/*
 * Pins the line's first two points to two objects each late tick, and does nothing while either
 * object is missing.
 */
#include "render_demo/demo_tether.h"

#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"

namespace hf {

void DemoTether::LateTick(float) {
    auto* line = Object().Get<LineRenderer>();
    if (!line || !from || !to) return;
    line->SetPosition(0, Vec3(from->Position2D() + fromOffset));
    line->SetPosition(1, Vec3(to->Position2D() + Vec2{0, 0.3f}));
}

}  // namespace hf
