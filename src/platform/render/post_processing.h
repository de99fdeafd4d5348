#pragma once
// A post-processing profile drawn as overlays over the camera's view, below the screen canvas.
// Low: a vignette. High: vignette, a soft central glow and a warm colour grade. The game keeps
// one object per profile and switches them on and off.
#include "platform/render/color.h"
#include "platform/render/drawable.h"

namespace hf {

enum class PostProcessQuality { Low, High };

class PostProcessProfile : public Drawable {
public:
    explicit PostProcessProfile(PostProcessQuality q = PostProcessQuality::Low) : quality(q) {}

    PostProcessQuality quality;
    float vignette = 0.55f;                     // darkness at the corners, 0..1
    float glow = 0.12f;                         // high only: brightness added at the centre
    Color grade = Color::Bytes(255, 240, 222);  // high only: multiplied over the view

    void Emit(DrawList& list) override;
};

}  // namespace hf
