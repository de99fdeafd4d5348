/*
 * Flashes the scene's flash scripts in turn, one per interval, or all at once on request; the list
 * is fetched anew each time, so the running index is wrapped to its current size.
 */
#include "render_demo/demo_flasher.h"

#include "platform/core/scene.h"
#include "platform/render/sprite_flash_script.h"

namespace hf {

void DemoFlasher::Tick(float dt) {
    timer_ -= dt;
    if (timer_ > 0) return;
    timer_ = interval;
    auto all = GetScene().FindComponents<SpriteFlashScript>();
    if (all.empty()) return;
    all[next_++ % all.size()]->Flash();
}

// Leaves the timer and the rotation as they are.
void DemoFlasher::FlashAll() {
    for (SpriteFlashScript* f : GetScene().FindComponents<SpriteFlashScript>()) f->Flash();
}

}  // namespace hf
