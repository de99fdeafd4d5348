#pragma once
// Picks the post-processing profile at the start of a scene from the stored quality: the high
// one when "HighQualityPP" is 1, the low one when it is 0; any other value keeps the scene's.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class PostProcessingController : public Component {
public:
    Handle<GameObject> ppHQ, ppLQ;  // objects carrying the high and the low profile

    void OnStart() override;
};

}  // namespace hf
