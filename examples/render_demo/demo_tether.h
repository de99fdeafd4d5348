#pragma once
// Demo: keeps its line between two objects.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class DemoTether : public Component {
public:
    Handle<GameObject> from, to;
    Vec2 fromOffset{0, 0.6f};

    void LateTick(float dt) override;
};

}  // namespace hf
