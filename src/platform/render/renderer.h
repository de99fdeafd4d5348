#pragma once
// The drawing module: owns the sprite atlas, builds each frame's draw list from every live
// Drawable through the main camera and, with a window, draws it with batched SDL_RenderGeometry.
// Headless it builds the same list (tests read it) and draws nothing.
//
//   auto& r = engine.AddModule(std::make_unique<Renderer>(RendererConfig{.windowed = true}));
//   if (!r.LoadError().empty()) { ...stop with the message... }
#include <memory>
#include <string>

#include "platform/core/engine_module.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_atlas.h"

union SDL_Event;

namespace hf {

class GeometryBackend;
class Window;

struct RendererConfig {
    bool windowed = false;
    int width = 1280, height = 720;
    std::string title = "Hordefall";
    std::string spriteDir;            // empty: the assets' sprites folder
    std::string animDir;              // empty: the assets' anim folder
    bool buildHeadlessFrames = true;  // headless: still build the draw list every frame
};

class Renderer : public EngineModule {
public:
    explicit Renderer(RendererConfig config = {});
    ~Renderer() override;

    // The installed renderer (nullptr without one) and its atlas.
    static Renderer* Get();
    static const SpriteAtlas* CurrentAtlas();

    // Why the sprites could not be loaded ("file:line: ..."), or empty.
    const std::string& LoadError() const { return loadError_; }
    // Why no window could be opened, or empty.
    const std::string& WindowError() const { return windowError_; }
    bool Windowed() const { return window_ != nullptr; }

    SpriteAtlas& Atlas() { return atlas_; }
    // The latest frame's list, sorted and batched.
    const DrawList& LastFrame() const { return list_; }
    // Builds a frame's list now (also what Draw() does before drawing).
    void BuildFrame(DrawList& list) const;
    // Draw calls the backend issued for the latest frame (0 headless).
    int DrawCalls() const { return drawCalls_; }

    void Draw() override;

    // Window events from the input module's event pump: resize, quit, fullscreen keys.
    void HandleWindowEvent(const SDL_Event& event);
    void ToggleFullscreen();

    // Writes the latest frame as PNG. Headless it is drawn offscreen by the software renderer.
    bool SavePng(const std::string& path);
    // Writes a PNG after the next drawn frame.
    void RequestScreenshot(std::string path) { pendingShot_ = std::move(path); }

private:
    RendererConfig config_;
    SpriteAtlas atlas_;
    DrawList list_;
    std::string loadError_, windowError_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GeometryBackend> backend_;
    std::string pendingShot_;
    int drawCalls_ = 0;
};

}  // namespace hf
