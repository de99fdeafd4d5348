/*
 * Loads the art, owns the window and turns live drawables into pictures. The constructor registers
 * the instance globally, loads sprites and then animations, and opens a window if asked, keeping
 * load and window failures as messages. Draw refreshes the screen size, rebuilds the shared list,
 * hands it to the backend and presents it. Screenshots use that same list, through the window's
 * backend or a temporary software one.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/animator_controller.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/geometry_backend.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"

namespace hf {

namespace {
// Not owned: the most recently constructed renderer, until its destructor runs.
Renderer* g_renderer = nullptr;
}

Renderer::Renderer(RendererConfig config) : config_(std::move(config)) {
    g_renderer = this;
    std::string dir = config_.spriteDir.empty() ? AssetPath("sprites") : config_.spriteDir;
    if (!atlas_.LoadDirectory(dir, &loadError_))
        Log::Error("sprites: ", loadError_);
    else
        Log::Info("sprites: ", atlas_.SpriteCount(), " loaded from ", dir);
    std::string animDir = config_.animDir.empty() ? AssetPath("anim") : config_.animDir;
    // Skipped after a sprite error, so loadError_ keeps the first cause.
    if (loadError_.empty() && !AnimatorControllers::LoadDirectory(animDir, &loadError_))
        Log::Error("animations: ", loadError_);
    if (config_.windowed) {
        window_ = Window::Open(config_.title, config_.width, config_.height, &windowError_);
        if (window_) {
            backend_ = std::make_unique<GeometryBackend>(window_->SdlRenderer());
            Screen::SetSize(window_->OutputSize());
        } else {
            // Construction carries on without a backend, and Draw then takes its headless path.
            Log::Error("no window: ", windowError_);
        }
    }
}

Renderer::~Renderer() {
    // The backend holds the window's SDL_Renderer, so it has to go first.
    backend_.reset();
    window_.reset();
    // A newer renderer may have taken over the global, which must then stay set.
    if (g_renderer == this) g_renderer = nullptr;
}

Renderer* Renderer::Get() {
    return g_renderer;
}
const SpriteAtlas* Renderer::CurrentAtlas() {
    return g_renderer ? &g_renderer->atlas_ : nullptr;
}

void Renderer::BuildFrame(DrawList& list) const {
    Camera* cam = Camera::Main();
    View view;
    view.screenSize = Screen::Size();
    // Without a main camera the view keeps its defaults apart from the screen size.
    if (cam) view = cam->MakeView();
    list.Begin(view, &atlas_);
    list.SetBackground(cam ? cam->backgroundColor : Color::Bytes(24, 24, 32));
    for (Drawable* d : Drawable::Live()) {
        list.SetSource(d, d->Serial());
        d->Emit(list);
    }
    list.Finish();
}

void Renderer::Draw() {
    if (!window_ && !config_.buildHeadlessFrames) return;
    if (window_) Screen::SetSize(window_->OutputSize());
    BuildFrame(list_);
    if (!backend_) {
        if (!pendingShot_.empty()) {
            SavePng(pendingShot_);
            pendingShot_.clear();
        }
        return;
    }
    drawCalls_ = backend_->Render(list_, atlas_);
    // Read back before presenting, because SDL leaves the back buffer's contents undefined
    // afterwards.
    if (!pendingShot_.empty()) {
        backend_->SavePng(pendingShot_);
        pendingShot_.clear();
    }
    SDL_RenderPresent(window_->SdlRenderer());
}

void Renderer::HandleWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        if (Engine::Exists()) Engine::Get().RequestQuit();
        return;
    }
    if (e.type == SDL_WINDOWEVENT && window_) {
        // Picked up in the input phase, so the camera's bars and the canvas are redone before
        // this frame's picture.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)
            Screen::SetSize(window_->OutputSize());
        return;
    }
    // Key repeats are ignored, or holding F11 would flip the mode over and over.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        bool altEnter =
            (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (e.key.keysym.sym == SDLK_F11 || altEnter) ToggleFullscreen();
    }
}

void Renderer::ToggleFullscreen() {
    if (!window_) return;
    window_->ToggleFullscreen();
    // Updates the size at once instead of waiting for the resize event.
    Screen::SetSize(window_->OutputSize());
}

bool Renderer::SavePng(const std::string& path) {
    if (backend_) {
        // Draw the latest list again so the read-back sees a whole frame, not a presented one.
        backend_->Render(list_, atlas_);
        return backend_->SavePng(path);
    }
    Vec2 size = Screen::Size();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("screenshot: ", SDL_GetError());
        return false;
    }
    // This renderer draws into the surface's own memory, so the surface is freed last.
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (soft) {
        {
            // The inner scope ends the backend's life before the SDL renderer it points to is
            // destroyed.
            GeometryBackend offscreen(soft);
            offscreen.Render(list_, atlas_);
            ok = offscreen.SavePng(path);
        }
        SDL_DestroyRenderer(soft);
    } else {
        Log::Error("screenshot: ", SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace hf
