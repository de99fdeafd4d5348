#pragma once
// Animation controllers as data: assets/anim/<name>.toml, e.g. assets/anim/demo/hero.toml is
// the controller "demo/hero".
//
//   default = "idle"
//   [parameters]
//   IsRunning = "bool"
//   Dying = "trigger"
//   [states.idle]
//   sprite = "demo/hero/idle"   # every frame of the sprite, unless `frames = [0, 1, 2]`
//   fps = 6
//   loop = true                 # default true
//   script = "idleScript"       # optional state script, registered by name
//   events = [{ frame = 2, call = "Step" }]   # optional `arg = 3`
//   alpha = [1.0, 0.0]          # optional: fades the picture over one play (a state without a
//                               # sprite plays one frame, 1/fps seconds)
//   [[transitions]]
//   from = "idle"               # or "any"
//   to = "run"
//   when = { IsRunning = true } # every bool must match
//   trigger = "Dying"           # optional; consumed when the transition fires
//   exit_time = 1.0             # optional; not before this many plays of the source state
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

struct AnimationEventDef {
    int frame = 0;
    std::string call;
    int arg = 0;
    bool hasArg = false;
};

struct AnimationState {
    std::string name;
    std::string sprite;
    std::vector<int> frames;  // empty: every frame of the sprite
    float fps = 10;
    bool loop = true;
    float speed = 1;
    std::string script;
    std::vector<AnimationEventDef> events;
    float alphaFrom = -1, alphaTo = -1;  // opacity over one play of the state; < 0: untouched
};

struct AnimationTransition {
    int from = -1;  // state index, -1 for any state
    int to = 0;
    std::vector<std::pair<std::string, bool>> bools;
    std::string trigger;
    float exitTime = -1;  // < 0: none
    // The same conditions as places in the controller's parameters, when the loader found them
    // (an animator then needs no search by name each frame).
    std::vector<int> boolParams;
    int triggerParam = -1;
};

struct AnimatorController {
    std::string name;
    int defaultState = 0;
    std::vector<std::pair<std::string, bool>> parameters;  // name, is trigger
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;

    int FindState(std::string_view state) const;
    bool HasParameter(std::string_view p, bool trigger) const;

    // Parses a controller; on failure returns nullptr with "file: what is wrong".
    static std::shared_ptr<const AnimatorController> Parse(std::string_view toml, std::string_view name,
                                                           std::string_view fileName, std::string* error);
};

// Every controller of the game, loaded at start.
namespace AnimatorControllers {
// Reads assets/anim/**/*.toml; false with the first error.
bool LoadDirectory(const std::string& dir, std::string* error);
void Add(std::shared_ptr<const AnimatorController> controller);
// nullptr (logged once) for an unknown name.
std::shared_ptr<const AnimatorController> Find(std::string_view name);
}  // namespace AnimatorControllers

}  // namespace hf
