/*
 * Adds one straight band to the draw list, with its ends taken from world or local positions.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/draw_list.h"

namespace hf {

void LineRenderer::Emit(DrawList& list) {
    Vec2 a = positions[0].XY(), b = positions[1].XY();
    if (!useWorldSpace) {
        a = GetTransform().TransformPoint(positions[0]).XY();
        b = GetTransform().TransformPoint(positions[1]).XY();
    }
    // Compares squared length, so bands shorter than 1e-6 units are dropped.
    if ((b - a).LengthSquared() < 1e-12f) return;
    list.AddLine(a, b, startWidth, endWidth, colorGradient.start, colorGradient.end, sortingOrder);
}

}  // namespace hf
