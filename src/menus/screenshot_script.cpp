/*
 * Asks the renderer for a screenshot when the developer key goes down; without a data folder the
 * path is ./screenshot.png.
 */
#include "menus/screenshot_script.h"

#include "platform/core/engine.h"
#include "platform/input/dev_keys.h"
#include "platform/render/renderer.h"

namespace hf {

std::string ScreenshotScript::ScreenshotPath() {
    const std::string& dir = Engine::Get().Config().dataDir;
    return (dir.empty() ? std::string(".") : dir) + "/screenshot.png";
}

void ScreenshotScript::Tick(float) {
    if (!DevKeyDown(Key::P)) return;
    if (Renderer* r = Renderer::Get()) r->RequestScreenshot(ScreenshotPath());
}

}  // namespace hf
