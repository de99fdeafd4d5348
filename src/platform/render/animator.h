#pragma once
// Plays an animation controller on the object's SpriteRenderer (or UI Image).
//
//   auto& anim = hero.Add<Animator>("heroes/dovizaz");
//   anim.SetBool("IsRunning", true);
//   anim.SetTrigger("Dying");
//   anim.Play("revive");                    // jump to a state
//   anim.SetController("heroes/dovizaz_evolved");
//   anim.unscaledTime = true;               // keeps playing while the game is paused
//   anim.speed = 0;                         // pauses
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator_controller.h"

namespace hf {

class AnimationTarget;
class SpriteAtlas;

class Animator : public Component {
public:
    explicit Animator(std::string controller = {});

    float speed = 1;            // 0 pauses playback and events
    bool unscaledTime = false;  // real time instead of game time

    // Swaps the controller; playback starts over in its default state. Parameters of the same
    // name and kind keep their values.
    void SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // Jumps to a named state (unknown names are logged once and ignored).
    void Play(std::string_view state);
    // Back to the default state with every parameter cleared.
    void Rebind();

    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Plays of the current state so far: 0.5 is half way through the first.
    float NormalizedTime() const;
    int CurrentFrame() const { return frameInClip_; }

    // An event handler of this animator only, tried before the registered component methods.
    void OnEvent(std::string name, std::function<void()> handler);
    // Adds a script to a state of this animator (besides any named in the data).
    void AttachScript(std::string_view state, std::unique_ptr<StateScript> script);

    // Advances by dt of the animator's own clock (LateTick calls it with the right time).
    void Advance(float dt);

    void OnCreate() override;
    void LateTick(float dt) override;

private:
    struct Param {
        std::string name;
        bool trigger;
        bool value;
    };
    struct ScriptSlot {
        int state;
        std::unique_ptr<StateScript> script;
    };
    Param* FindParam(std::string_view name, bool trigger);
    const Param* FindParam(std::string_view name, bool trigger) const;
    void Enter(int state);
    void Exit();
    bool TryTransition();
    void ShowFrame();
    void FireEventsUpTo(long absoluteFrame);
    int ClipLength() const;
    template <class F>
    void ForScripts(int state, F&& f);

    std::string controllerName_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<ScriptSlot> scripts_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    AnimationTarget* Target();
    Handle<Component> target_;  // a SpriteRenderer or an Image of the same object
    AnimationTarget* targetAs_ = nullptr;
    // The clip frame last put on the target, so an unchanged frame costs no call and no lookup
    // of the clip's picture by name.
    const std::string* shownSprite_ = nullptr;
    int shownFrame_ = -1;
    // The frame count of the clip last asked for (a lookup by name in the atlas), kept while
    // the clip and the atlas stay the same: every animator asks for it every frame.
    mutable const std::string* countedSprite_ = nullptr;
    mutable const SpriteAtlas* countedAtlas_ = nullptr;
    mutable int countedFrames_ = 1;
    int state_ = -1;
    float time_ = 0;       // seconds in the current state, speed applied
    long lastFrame_ = -1;  // absolute frame whose events have fired
    int frameInClip_ = 0;
    bool started_ = false;
    bool settled_ = false;  // no transition can fire until a parameter or the state changes
};

}  // namespace hf
