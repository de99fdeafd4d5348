#pragma once
// A soft radial glow that breathes while its Animator is in a given state, and shows the
// objects that belong to that moment (the chest's reward icon and texts). Real time: the game
// is paused behind the screens that use it.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/ui_element.h"

namespace hf {

class Animator;

class StateGlow : public UiElement {
public:
    Handle<Animator> animator;                  // empty: the one on this object
    std::string state = "on";                   // the state in which it glows
    Color color = Color(1, 0.85f, 0.4f, 0.8f);  // at full strength
    float pulseSeconds = 1.2f;                  // one breath
    float fadeSeconds = 0.35f;                  // to full strength and back
    std::vector<Handle<GameObject>> showWith;   // active only while glowing

    bool Glowing() const;

    void OnStart() override;
    void LateTick(float dt) override;
    void Paint(UiPainter& painter) override;

private:
    float strength_ = 0;
    float phase_ = 0;
};

}  // namespace hf
