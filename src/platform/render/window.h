#pragma once
// The desktop window and its SDL renderer: resizable, 1280x720 by default, fullscreen on demand,
// falling back to the software renderer where there is no GPU (as under Xvfb).
#include <memory>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace hf {

class Window {
public:
    // nullptr with a reason when no window can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string* error);
    ~Window();

    SDL_Renderer* SdlRenderer() const { return renderer_; }
    // Drawable size in pixels.
    Vec2 OutputSize() const;
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace hf
