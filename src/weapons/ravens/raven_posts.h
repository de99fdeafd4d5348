#pragma once
// The flock's posts hang from the hero but do not turn with it: when the hero faces the other
// way the ravens keep their places instead of all crossing over.
#include "platform/core/component.h"

namespace hf {

class RavenPosts : public Component {
public:
    void Tick(float /*dt*/) override { Hold(); }
    void LateTick(float /*dt*/) override { Hold(); }

private:
    void Hold();
};

}  // namespace hf
