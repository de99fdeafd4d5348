/*
 * Turns TOML text into controllers and keeps them in a table by name. LoadDirectory reads each
 * file, has Parse check it and adds the result, which is const from then on and shared by the
 * animators that play it. Parse goes through parameters, states, the default and then transitions,
 * because each part is checked against names read before it. Its last step turns parameter names
 * into indexes, so that animators need not search by name.
 */
#include "platform/render/animator_controller.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/safe_file.h"

namespace hf {

namespace fs = std::filesystem;

// The first match wins. The -1 for an unknown name is also the mark for "any state" in a
// transition, so callers must tell the two apart.
int AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

// Name and kind must both match: a trigger called Dying is not found when a bool is asked for.
bool AnimatorController::HasParameter(std::string_view p, bool trigger) const {
    for (auto& [n, t] : parameters)
        if (n == p && t == trigger) return true;
    return false;
}

namespace {

struct Failure {
    std::string what;
};

std::string Where(const toml::node& n) {
    return "line " + std::to_string(n.source().begin.line);
}

// Limits both frame lists and event frames. The error messages spell the number out, so change
// them along with it.
constexpr int64_t kMaxFrameIndex = 4096;

// A number of a state or transition: absent gives the fallback; present, it must be a finite
// number within [lo, hi] (NaN fails every comparison, so a plain `<= 0` would let it through).
std::optional<float> Real(const toml::table& t, std::string_view key, float fallback, double lo, double hi) {
    const toml::node* n = t.get(key);
    // The fallback is not held to the range: exit_time passes -1 for "none" although only 0 to
    // 1000 may be written. An empty result therefore means a bad value, not an absent one.
    if (!n) return fallback;
    auto v = n->value<double>();
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi) return std::nullopt;
    return float(*v);
}

}  // namespace

// Stops at the first problem and returns nullptr, so a controller that comes back has passed every
// check here. `error` may be null when the caller doesn't want the text.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view name,
                                                                    std::string_view fileName, std::string* error) {
    // The return type is spelled out so that each check can end Parse with `return fail(...)`.
    auto fail = [&](const std::string& what) -> std::shared_ptr<const AnimatorController> {
        if (error) *error = std::string(fileName) + ": " + what;
        return nullptr;
    };
    toml::table doc;
    try {
        doc = toml::parse(text, fileName);
    } catch (const toml::parse_error& e) {
        return fail("line " + std::to_string(e.source().begin.line) + ": " + Escaped(e.description()));
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(name);
    if (auto* params = doc["parameters"].as_table()) {
        // toml++ keeps table keys sorted, so parameters and states are stored in order of name,
        // not in the order written.
        for (auto& [key, value] : *params) {
            auto kind = value.value<std::string>();
            if (!kind || (*kind != "bool" && *kind != "trigger"))
                return fail(Where(value) + ": parameter '" + Escaped(key.str()) + "' must be \"bool\" or \"trigger\"");
            c->parameters.emplace_back(std::string(key.str()), *kind == "trigger");
        }
    }
    auto* states = doc["states"].as_table();
    if (!states || states->empty()) return fail("a controller needs at least one [states.<name>] table");
    for (auto& [key, value] : *states) {
        auto* t = value.as_table();
        if (!t) return fail(Where(value) + ": state '" + Escaped(key.str()) + "' must be a table");
        AnimationState s;
        s.name = std::string(key.str());
        s.sprite = (*t)["sprite"].value_or(std::string{});
        // With value_or, a value of another type gives the default just as a missing one does:
        // loop = "no" still loops.
        s.loop = (*t)["loop"].value_or(true);
        s.script = (*t)["script"].value_or(std::string{});
        std::optional<float> fps = Real(*t, "fps", 10, 0, 1000), speed = Real(*t, "speed", 1, 0, 100);
        // Real lets 0 through, so it is refused here: at 0 fps the state would never move past its
        // first frame. A speed of 0 is allowed and holds the state still.
        if (!fps || *fps <= 0)
            return fail(Where(value) + ": state '" + Escaped(s.name) + "' needs fps above 0 and at most 1000");
        if (!speed) return fail(Where(value) + ": state '" + Escaped(s.name) + "' needs a speed from 0 to 100");
        s.fps = *fps;
        s.speed = *speed;
        if (auto* frames = (*t)["frames"].as_array())
            for (auto& f : *frames) {
                auto v = f.value<int64_t>();
                // Checked while still 64 bits wide, so the narrowing to int below cannot change
                // the number.
                if (!v || *v < 0 || *v > kMaxFrameIndex)
                    return fail(Where(f) + ": frames are whole numbers from 0 to 4096");
                s.frames.push_back(int(*v));
            }
        if (auto* alpha = (*t)["alpha"].as_array()) {
            auto a = alpha->size() == 2 ? (*alpha)[0].value<double>() : std::nullopt;
            auto b = alpha->size() == 2 ? (*alpha)[1].value<double>() : std::nullopt;
            // Written as "not within the range" so that NaN, which fails both comparisons, is
            // refused too. An array of any length but two leaves a and b empty and ends here as
            // well.
            if (!a || !b || !(*a >= 0 && *a <= 1) || !(*b >= 0 && *b <= 1))
                return fail(Where(*alpha) + ": alpha is [from, to], each from 0 to 1");
            s.alphaFrom = float(*a);
            s.alphaTo = float(*b);
        }
        if (auto* events = (*t)["events"].as_array())
            for (auto& e : *events) {
                auto* et = e.as_table();
                auto frame = et ? (*et)["frame"].value<int64_t>() : std::nullopt;
                // The frame is not compared with the clip's length, as the sprite isn't looked up
                // here. An event at frame 9 of a 6-frame clip loads but never fires.
                if (!et || !(*et)["call"].is_string() || !frame || *frame < 0 || *frame > kMaxFrameIndex)
                    return fail(Where(e) + ": an event is { frame = N, call = \"Name\" }, N from 0 to 4096");
                AnimationEventDef ev;
                ev.frame = int((*et)["frame"].value_or(int64_t{0}));
                ev.call = (*et)["call"].value_or(std::string{});
                // Without an arg the handler gets 0, and hasArg stays false.
                if (auto arg = (*et)["arg"].value<int64_t>()) {
                    if (*arg < INT32_MIN || *arg > INT32_MAX)
                        return fail(Where(e) + ": an event's arg must fit 32 bits");
                    ev.arg = int(*arg), ev.hasArg = true;
                }
                s.events.push_back(std::move(ev));
            }
        c->states.push_back(std::move(s));
    }
    // With no default given, the first state by name is taken: of "run" and "idle" that is "idle",
    // whichever is written first.
    std::string def = doc["default"].value_or(c->states.front().name);
    c->defaultState = c->FindState(def);
    if (c->defaultState < 0) return fail("default state '" + Escaped(def) + "' is not among the states");
    if (auto* transitions = doc["transitions"].as_array()) {
        for (auto& node : *transitions) {
            auto* t = node.as_table();
            if (!t) return fail(Where(node) + ": [[transitions]] entries are tables");
            AnimationTransition tr;
            std::string from = (*t)["from"].value_or(std::string{});
            std::string to = (*t)["to"].value_or(std::string{});
            // The word "any" is tested before the states are searched, so a state of that name
            // can't be given as a source.
            tr.from = from == "any" ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            // An index of -1 is fine for "any" but otherwise means the name was not found, hence
            // the second look at the word.
            if ((from != "any" && tr.from < 0) || tr.to < 0)
                return fail(Where(node) + ": transition from '" + Escaped(from) + "' to '" + Escaped(to) +
                            "' names an unknown state");
            if (auto* when = (*t)["when"].as_table())
                for (auto& [p, v] : *when) {
                    auto b = v.value<bool>();
                    // Triggers are refused here even when the name exists, since they have their
                    // own key.
                    if (!b || !c->HasParameter(p.str(), false))
                        return fail(Where(v) + ": 'when' needs bool parameters, '" + Escaped(p.str()) + "' is not one");
                    tr.bools.emplace_back(std::string(p.str()), *b);
                }
            tr.trigger = (*t)["trigger"].value_or(std::string{});
            if (!tr.trigger.empty() && !c->HasParameter(tr.trigger, true))
                return fail(Where(node) + ": '" + Escaped(tr.trigger) + "' is not a trigger parameter");
            std::optional<float> exitTime = Real(*t, "exit_time", -1, 0, 1000);
            if (!exitTime) return fail(Where(node) + ": exit_time is a number from 0 to 1000");
            tr.exitTime = *exitTime;
            // A transition with nothing to wait for would fire the first time it is looked at.
            if (tr.bools.empty() && tr.trigger.empty() && tr.exitTime < 0)
                return fail(Where(node) + ": a transition needs a condition or an exit_time");
            c->transitions.push_back(std::move(tr));
        }
    }
    // Gives a parameter's position in the list. With Dying (a trigger) and IsRunning (a bool)
    // stored in that order, a `when` on IsRunning gets 1 and the trigger Dying gets 0. An animator
    // lays out its own parameters in this order, so the positions hold there too.
    auto place = [&](const std::string& name, bool trigger) {
        for (size_t k = 0; k < c->parameters.size(); ++k)
            if (c->parameters[k].first == name && c->parameters[k].second == trigger) return int(k);
        return -1;
    };
    for (AnimationTransition& tr : c->transitions) {
        // One index is added per bool, so the two lists have equal length, which the animator
        // checks before it uses the indexes.
        for (auto& [name, want] : tr.bools) tr.boolParams.push_back(place(name, false));
        if (!tr.trigger.empty()) tr.triggerParam = place(tr.trigger, true);
    }
    return c;
}

namespace AnimatorControllers {

namespace {
// Created on first use, so it exists whenever a controller is added or looked up.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& All() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> all;
    return all;
}
}  // namespace

bool LoadDirectory(const std::string& dir, std::string* error) {
    std::error_code ec;
    // A directory that doesn't exist counts as success with nothing to load.
    if (!fs::is_directory(dir, ec)) return true;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".toml") files.push_back(it->path());
    // The order of a directory walk is unspecified. Sorting makes the first error reported the
    // same on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The path below dir without its extension becomes the controller's name:
        // dir/demo/hero.toml gives "demo/hero", with forward slashes on every platform.
        std::string rel = fs::relative(file, dir, ec).replace_extension().generic_string();
        FileContents read = ReadRegularFile(file.string(), 1 << 20);
        if (read.status != FileRead::Ok) {
            if (error) *error = "anim/" + Escaped(rel) + ".toml: " + read.error;
            return false;
        }
        auto c = AnimatorController::Parse(read.bytes, rel, "anim/" + rel + ".toml", error);
        // Loading ends at the first bad file, and the controllers added before it stay in the
        // table.
        if (!c) return false;
        Add(std::move(c));
    }
    return true;
}

// Must not be given null, as the name is read from the controller. A controller of the same name
// is replaced in the table, while animators that hold the old one keep it alive through their
// shared pointer.
void Add(std::shared_ptr<const AnimatorController> controller) {
    std::string name = controller->name;
    All()[name] = std::move(controller);
}

std::shared_ptr<const AnimatorController> Find(std::string_view name) {
    auto& all = All();
    if (auto it = all.find(name); it != all.end()) return it->second;
    // An empty name that isn't found gives nullptr without a log line.
    if (!name.empty())
        Log::WarnOnce(std::string("missing controller ") + std::string(name), "no animation controller '", name, "'");
    return nullptr;
}

}  // namespace AnimatorControllers

}  // namespace hf
