/*
 * Lays full-view quads over the picture: at High a multiplied grade and an added glow, then at
 * either quality a vignette.
 */
#include "platform/render/post_processing.h"

#include "platform/render/draw_list.h"

namespace hf {

void PostProcessProfile::Emit(DrawList& list) {
    const SpriteAtlas* atlas = list.Atlas();
    if (!atlas) return;
    const Vec2 full[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (quality == PostProcessQuality::High) {
        list.AddQuad(DrawSpace::Viewport, full, atlas->FlatTexel(), grade, 0, 0, DrawKind::Overlay,
                     BlendMode::Multiply);
        list.AddQuad(DrawSpace::Viewport, full, atlas->Glow(), Color(1, 0.95f, 0.85f, glow), 0, 0, DrawKind::Overlay,
                     BlendMode::Additive);
    }
    // The ramp is transparent in the middle, so black at this strength darkens only towards the
    // corners.
    if (vignette > 0)
        list.AddQuad(DrawSpace::Viewport, full, atlas->Vignette(), Color(0, 0, 0, Clamp01(vignette)), 0, 0,
                     DrawKind::Overlay);
}

}  // namespace hf
