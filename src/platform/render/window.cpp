/*
 * Opens an SDL window with its renderer and owns both until destruction. The constructor is
 * private, and Open hands a Window out once both handles exist, so the other methods use them
 * without a null check.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace hf {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string* error) {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest: pixel art stays crisp
    // From here on a failed return destroys w, whose destructor frees whichever handles were
    // already made.
    std::unique_ptr<Window> w(new Window);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) {
        Log::Info("no accelerated renderer (", SDL_GetError(), "); using the software renderer");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) Log::Info("renderer: ", info.name);
    return w;
}

Window::~Window() {
    // The renderer goes first because it belongs to the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Vec2 Window::OutputSize() const {
    int w = 0, h = 0;
    // On a high-DPI display the drawable can hold more pixels than the window's nominal size, so
    // the window size serves just as the fallback.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace hf
