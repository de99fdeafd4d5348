#pragma once
// A headless engine with the renderer, input and UI modules and a few small test sprites.
#include <memory>
#include <string>

#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "support/test_engine.h"

namespace hf::test {

// 4x4 "t/box" (one frame, opaque), 2x2 "t/anim" (four frames), 4x2 "t/half" (left half clear).
inline const char* kTestSprites = R"(sprite t/box
size 4 4
pivot 2 4
palette
  r ff0000
frame
rrrr
rrrr
rrrr
rrrr
sprite t/anim
size 2 2
pivot 1 1
palette
  a 00ff00
frame
a.
..
frame
.a
..
frame
..
.a
frame
..
a.
sprite t/half
size 4 2
pivot 2 1
palette
  b 0000ff
frame
..bb
..bb
)";

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize({1280, 720});
        RendererConfig rc;
        rc.spriteDir = "/nonexistent-test-sprites";
        rc.animDir = "/nonexistent-test-anim";
        renderer = &engine.AddModule(std::make_unique<Renderer>(rc));
        std::string error;
        EXPECT_TRUE(renderer->Atlas().AddText(kTestSprites, "test.sprite", &error)) << error;
        input = &engine.AddModule(std::make_unique<InputSystem>(false));
        ui = &engine.AddModule(std::make_unique<UiSystem>());
    }
    ~RenderTest() override { Screen::SetSize({1280, 720}); }

    const DrawList& Frame() { return renderer->LastFrame(); }

    Renderer* renderer;
    InputSystem* input;
    UiSystem* ui;
};

}  // namespace hf::test
