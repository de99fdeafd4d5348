#pragma once
// Demo: flashes every SpriteFlashScript in the scene in turn, and all at once on Flash().
#include "platform/core/component.h"

namespace hf {

class DemoFlasher : public Component {
public:
    float interval = 0.35f;  // seconds between two flashes

    void Tick(float dt) override;
    void FlashAll();

private:
    float timer_ = 0;
    size_t next_ = 0;
};

}  // namespace hf
