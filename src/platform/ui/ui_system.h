#pragma once
// Routes pointers to the UI: a press goes to the topmost raycast target under it (screen
// canvases above world canvases, higher sorting order first) and from there to the nearest
// interactive element up its parents, which then gets that pointer's drags and release.
// Runs in the input phase, after the input module.
#include <map>

#include "platform/core/engine_module.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class UiElement;

class UiSystem : public EngineModule {
public:
    UiSystem();
    ~UiSystem() override;
    static UiSystem* Get();

    void PollInput() override;
    void SceneUnloading(Scene& scene) override;

    // The interactive element a screen point would press (nullptr when none, or when a
    // non-interactive picture is in front of it).
    UiElement* ElementAt(Vec2 screen) const;
    // Whether the pointer went down on the UI (the game may ignore it then).
    bool PointerOnUi(long pointerId) const { return captured_.count(pointerId) != 0; }

private:
    std::map<long, Handle<UiElement>> captured_;
    Handle<UiElement> selected_;
};

}  // namespace hf
