#include "app/presentation.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/i18n/localization.h"
#include "platform/input/dev_keys.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "save/saved_keys.h"

namespace hf {

namespace {
bool Install(Engine& engine, const Options& options, bool windowed, std::string* error) {
    RendererConfig rc;
    rc.windowed = windowed;
    if (options.windowWidth > 0) {
        rc.width = options.windowWidth, rc.height = options.windowHeight;
        // A headless picture is drawn at the size asked for, like the window would be.
        if (!windowed) Screen::SetSize({float(rc.width), float(rc.height)});
    }
    // A headless run builds its frames only when it will save one (tests set their own config).
    rc.buildHeadlessFrames = windowed || !options.screenshot.empty();
    Renderer& renderer = engine.AddModule(std::make_unique<Renderer>(rc));
    if (!renderer.LoadError().empty()) {
        if (error) *error = "damaged game data: " + renderer.LoadError();
        return false;
    }
    if (windowed && !renderer.Windowed()) {
        if (error) *error = "cannot open a window (" + renderer.WindowError() + "); --headless runs without one";
        return false;
    }
    engine.AddModule(std::make_unique<InputSystem>(windowed));
    engine.AddModule(std::make_unique<UiSystem>());
    Localization& lang = engine.AddModule(std::make_unique<Localization>());
    if (!lang.LoadError().empty()) {
        if (error) *error = "damaged language tables: " + lang.LoadError();
        return false;
    }
    // The stored language counts from 1, as the options screen shows the languages.
    lang.SetLanguage(engine.Settings().Get(saved::LanguageID) - 1);
    if (options.devKeys) SetDevKeys(true);
    return true;
}
}  // namespace

bool InstallDesktop(Engine& engine, const Options& options, std::string* error) {
    return Install(engine, options, true, error);
}

bool InstallHeadless(Engine& engine, const Options& options, std::string* error) {
    return Install(engine, options, false, error);
}

}  // namespace hf
