/*
 * Runs a controller's state machine on one object. Each step moves the clock, fires the events of
 * the frames passed, shows the current frame, updates the state's scripts and last looks for a
 * transition. States change through Exit followed by Enter, whether a transition, Play, Rebind or
 * a new controller asks for it. Event handlers and scripts may call back into the animator, so the
 * step compares state_ afterwards before it goes on with the old state.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

Animator::Animator(std::string controller) : controllerName_(std::move(controller)) {}

void Animator::OnCreate() {
    // A controller set before creation has already entered its default state, so only its picture
    // is shown again.
    if (!controller_ && !controllerName_.empty())
        SetController(controllerName_);
    else
        ShowFrame();
}

void Animator::LateTick(float dt) {
    Advance(unscaledTime ? Time().unscaledDeltaTime : dt);
}

void Animator::SetController(std::string_view name) {
    // `name` may be a view of controllerName_ itself (OnCreate passes it), so copy it first.
    std::string owned(name);
    auto c = AnimatorControllers::Find(owned);
    controllerName_ = std::move(owned);
    // With an unknown name the previous controller, if there is one, goes on playing, though
    // controllerName_ already holds the new name.
    if (c) SetController(std::move(c));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return;
    // The old state is left first, while its controller, parameters and scripts are still in place
    // for OnStateExit.
    if (state_ >= 0) Exit();
    std::vector<Param> old = std::move(params_);
    params_.clear();
    for (auto& [name, trigger] : controller->parameters) {
        Param p{name, trigger, false};
        // The kind must match too: a bool that is true passes its value to a bool of the same
        // name, but not to a trigger. A trigger still waiting stays set.
        for (auto& o : old)
            if (o.name == name && o.trigger == trigger) p.value = o.value;
        params_.push_back(std::move(p));
    }
    controller_ = std::move(controller);
    controllerName_ = controller_->name;
    // Both point into the states of the old controller. Once that is freed, a new string could lie
    // at the same address and pass for the clip already shown or counted.
    shownSprite_ = countedSprite_ = nullptr;
    // This also drops the scripts added through AttachScript, as their state indexes belong to the
    // old controller.
    scripts_.clear();
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        const std::string& script = controller_->states[i].script;
        if (script.empty()) continue;
        if (auto s = StateScripts::Make(script))
            scripts_.push_back({int(i), std::move(s)});
        else
            Log::WarnOnce("state script " + script, "no state script named '", script, "'");
    }
    state_ = -1;
    Enter(controller_->defaultState);
}

Animator::Param* Animator::FindParam(std::string_view name, bool trigger) {
    for (auto& p : params_)
        if (p.name == name && p.trigger == trigger) return &p;
    if (controller_)
        Log::WarnOnce("anim param " + controller_->name + "/" + std::string(name), "controller '", controller_->name,
                      "' has no ", trigger ? "trigger" : "bool", " parameter '", name, "'");
    return nullptr;
}

// Unlike the version above, this one logs nothing: a getter simply reads a missing parameter as
// false.
const Animator::Param* Animator::FindParam(std::string_view name, bool trigger) const {
    for (auto& p : params_)
        if (p.name == name && p.trigger == trigger) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    settled_ = false;
    if (Param* p = FindParam(name, false)) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, false);
    return p && p->value;
}
void Animator::SetTrigger(std::string_view name) {
    settled_ = false;
    if (Param* p = FindParam(name, true)) p->value = true;
}
void Animator::ResetTrigger(std::string_view name) {
    settled_ = false;
    if (Param* p = FindParam(name, true)) p->value = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    const Param* p = FindParam(name, true);
    return p && p->value;
}

void Animator::Play(std::string_view state) {
    if (!controller_) return;
    int s = controller_->FindState(state);
    if (s < 0) {
        Log::WarnOnce("anim state " + controller_->name + "/" + std::string(state), "controller '", controller_->name,
                      "' has no state '", state, "'");
        return;
    }
    // Playing the current state restarts it, with both its exit and enter scripts run.
    if (state_ >= 0) Exit();
    Enter(s);
}

void Animator::Rebind() {
    for (auto& p : params_) p.value = false;
    if (!controller_) return;
    if (state_ >= 0) Exit();
    Enter(controller_->defaultState);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states[size_t(state_)].name : none;
}

// Needs a controller and a valid state. A frame list in the data wins over the sprite's own count,
// and a missing atlas or sprite counts as one frame, so the result can still be divided by.
int Animator::ClipLength() const {
    const AnimationState& s = controller_->states[size_t(state_)];
    if (!s.frames.empty()) return int(s.frames.size());
    const SpriteAtlas* atlas = Renderer::CurrentAtlas();
    if (&s.sprite != countedSprite_ || atlas != countedAtlas_) {
        const Sprite* sprite = atlas ? atlas->Find(s.sprite) : nullptr;
        countedFrames_ = sprite ? sprite->FrameCount() : 1;
        countedSprite_ = &s.sprite;
        countedAtlas_ = atlas;
    }
    return countedFrames_;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const AnimationState& s = controller_->states[size_t(state_)];
    // Keeps growing past 1, also for a clip that doesn't loop: 1.5 seconds at 10 fps on 6 frames
    // is 15 / 6 = 2.5 plays.
    return time_ * s.fps / float(ClipLength());
}

template <class F>
void Animator::ForScripts(int state, F&& f) {
    // Goes by index because a callback may attach another script, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < scripts_.size(); ++i)
        if (scripts_[i].state == state) f(*scripts_[i].script);
}

// Does not leave the old state: callers run Exit first. The index, clock and picture are set
// before the scripts are called, so OnStateEnter already sees the new state.
void Animator::Enter(int state) {
    settled_ = false;
    state_ = state;
    time_ = 0;
    lastFrame_ = -1;  // frame 0's events fire with the first step of playback
    ShowFrame();
    ForScripts(state, [&](StateScript& s) { s.OnStateEnter(*this); });
}

void Animator::Exit() {
    // state_ is left as it is, so CurrentState still names the old state inside OnStateExit.
    int leaving = state_;
    ForScripts(leaving, [&](StateScript& s) { s.OnStateExit(*this); });
}

void Animator::ShowFrame() {
    if (!controller_ || state_ < 0) return;
    const AnimationState& s = controller_->states[size_t(state_)];
    int n = ClipLength();
    // The small addition keeps rounding from holding back a frame: a product of 2.99999 counts as
    // frame 3.
    long abs = long(std::floor(time_ * s.fps + 1e-4f));
    // For 6 frames, absolute frame 8 shows index 2 when looping and stays on index 5 when not.
    int index = s.loop ? int(abs % n) : int(std::min<long>(abs, n - 1));
    frameInClip_ = index;
    // Sprites are compared by address, not by text. Fading states never take this shortcut, as
    // their opacity changes between frames.
    if (s.alphaFrom < 0 && !s.sprite.empty() && &s.sprite == shownSprite_ &&
        (s.frames.empty() ? index : s.frames[size_t(index)]) == shownFrame_)
        return;  // the target shows this frame already
    AnimationTarget* target = Target();
    if (!target) return;
    if (s.alphaFrom >= 0) {
        float t = NormalizedTime();
        // After 2.25 plays a looping fade is at 0.25 again, while one that doesn't loop stays at
        // alphaTo.
        t = s.loop ? t - std::floor(t) : Clamp01(t);
        target->SetOpacity(Lerp(s.alphaFrom, s.alphaTo, t));
    }
    if (s.sprite.empty()) return;
    int spriteFrame = s.frames.empty() ? index : s.frames[size_t(index)];
    target->ShowFrame(s.sprite, spriteFrame);
    shownSprite_ = &s.sprite;
    shownFrame_ = spriteFrame;
}

// Fires the events after lastFrame_ up to and including absoluteFrame. Frames count on across
// loops: with 4 frames in the clip, going from 2 to 5 visits 3, 4 and 5, which are clip frames 3,
// 0 and 1.
void Animator::FireEventsUpTo(long absoluteFrame) {
    const int state = state_;
    const AnimationState& s = controller_->states[size_t(state)];
    if (s.events.empty()) {
        lastFrame_ = std::max(lastFrame_, absoluteFrame);
        return;
    }
    int n = ClipLength();
    // A huge step (a stall) fires each event of the clip at most twice, not once per lost loop.
    if (absoluteFrame - lastFrame_ > 2L * n) lastFrame_ = absoluteFrame - 2L * n;
    auto keep = controller_;  // an event may swap the controller
    while (lastFrame_ < absoluteFrame) {
        long f = ++lastFrame_;
        // A clip that doesn't loop has no events past its end, so the rest is marked as done at
        // once.
        if (!s.loop && f >= n) {
            lastFrame_ = absoluteFrame;
            break;
        }
        int inClip = int(f % n);
        for (const AnimationEventDef& e : s.events) {
            if (e.frame != inClip) continue;
            bool taken = false;
            // The animator's own handlers don't stop the event: the registered component methods
            // get it as well, and the warning comes only when neither took it.
            for (auto& [name, handler] : handlers_)
                if (name == e.call) handler(), taken = true;
            if (AnimationEvents::Dispatch(e.call, e.arg, *this)) taken = true;
            if (!taken)
                Log::WarnOnce("anim event " + e.call + "@" + Object().name, "animation event '", e.call,
                              "' found no receiver on '", Object().name, "'");
            // The remaining events belong to a state that is no longer playing. `keep` holds the
            // old controller, and with it s, alive until this return.
            if (state_ != state || controller_ != keep) return;
        }
    }
}

bool Animator::TryTransition() {
    // Nothing a transition reads changed since the last look found none: it still finds none,
    // unless one waits for an exit time (which moves on with the clip).
    if (settled_) return false;
    bool timed = false;
    // Transitions from any state come first, then those of the current state. Within a pass the
    // first match in the controller's order wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimationTransition& t : controller_->transitions) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, an any-state transition would restart its own target for as long as
            // its conditions hold.
            if (t.from == -1 && t.to == state_) continue;
            timed = timed || t.exitTime >= 0;
            if (t.exitTime >= 0 && NormalizedTime() < t.exitTime - 1e-4f) continue;
            bool ok = true;
            // The indexes fit because params_ is built in the order of the controller's
            // parameters. Without a full set of them, the bools are looked up by name.
            const bool indexed = t.boolParams.size() == t.bools.size();
            for (size_t k = 0; k < t.bools.size() && ok; ++k) {
                const int at = indexed ? t.boolParams[k] : -1;
                const bool value =
                    at >= 0 && size_t(at) < params_.size() ? params_[size_t(at)].value : GetBool(t.bools[k].first);
                if (value != t.bools[k].second) ok = false;
            }
            Param* trigger = nullptr;
            if (!t.trigger.empty()) {
                const int at = t.triggerParam;
                trigger = at >= 0 && size_t(at) < params_.size() ? &params_[size_t(at)] : FindParam(t.trigger, true);
                if (!trigger || !trigger->value) ok = false;
            }
            if (!ok) continue;
            // Only the trigger of the transition that fires is used up, and before the scripts
            // run, so one set again by a script stays set.
            if (trigger) trigger->value = false;
            Exit();
            Enter(t.to);
            // One transition at most per step: a chain of states takes a step for each.
            return true;
        }
    }
    // An exit time can come due with no parameter changed, so its presence keeps the search going
    // every step.
    settled_ = !timed;
    return false;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    const AnimationState& s = controller_->states[size_t(state_)];
    float step = dt * speed * s.speed;
    // At speed 0 the clock, frames and events stand still, but scripts still update and
    // transitions are still tried.
    if (step > 0) {
        int state = state_;
        time_ += step;
        FireEventsUpTo(long(std::floor(time_ * s.fps + 1e-4f)));
        // Enter has already shown the new state's first frame, and its updates begin with the next
        // step.
        if (state_ != state || !controller_) return;
        ShowFrame();
    }
    int state = state_;
    // Scripts get dt without either speed factor.
    ForScripts(state, [&](StateScript& sc) { sc.OnStateUpdate(*this, dt); });
    if (state_ == state) TryTransition();
}

// Found on first use: the picture may be added after the animator.
AnimationTarget* Animator::Target() {
    // The plain pointer is used only while the handle still holds; otherwise the components are
    // searched again and the first match is taken.
    if (target_) return targetAs_;
    shownSprite_ = nullptr;  // a new target shows nothing of ours yet
    for (auto& c : Object().Components())
        if (auto* t = dynamic_cast<AnimationTarget*>(c.get())) {
            target_ = c.get();
            targetAs_ = t;
            return t;
        }
    return nullptr;
}

void Animator::OnEvent(std::string name, std::function<void()> handler) {
    // These stay through a change of controller, and several under one name all run, in the order
    // added.
    handlers_.emplace_back(std::move(name), std::move(handler));
}

// Needs a controller first; without one, or with an unknown state name, the script is dropped.
// Attaching to the state now playing does not call OnStateEnter.
void Animator::AttachScript(std::string_view state, std::unique_ptr<StateScript> script) {
    if (!controller_ || !script) return;
    int s = controller_->FindState(state);
    if (s >= 0) scripts_.push_back({s, std::move(script)});
}

}  // namespace hf
