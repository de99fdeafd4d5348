/*
 * Keeps two tables by name, one of handlers for animation events and one of factories for state
 * scripts, which registration fills and Dispatch and Make read.
 */
#include "platform/render/animation_events.h"

#include <map>
#include <vector>

#include "platform/core/game_object.h"

namespace hf {

namespace AnimationEvents {

namespace {
// Built on the first call, so a static initialiser in another source file can register whatever
// order the files are initialised in.
std::map<std::string, std::vector<Handler>, std::less<>>& Handlers() {
    static std::map<std::string, std::vector<Handler>, std::less<>> all;
    return all;
}
}  // namespace

void RegisterHandler(std::string_view name, Handler handler) {
    Handlers()[std::string(name)].push_back(std::move(handler));
}

bool Dispatch(std::string_view name, int arg, Component& any) {
    auto it = Handlers().find(name);
    if (it == Handlers().end()) return false;
    bool taken = false;
    // Copy the list of components: a handler may add or remove some.
    std::vector<Handle<Component>> targets;
    for (auto& c : any.Object().Components()) targets.emplace_back(c.get());
    for (auto& h : targets) {
        for (auto& handler : it->second) {
            // Looked up again for each handler, since the one before may have destroyed the
            // component.
            Component* c = h.Get();
            if (c && c->IsLive() && handler(*c, arg)) taken = true;
        }
    }
    return taken;
}

}  // namespace AnimationEvents

namespace StateScripts {

namespace {
std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> all;
    return all;
}
}  // namespace

void RegisterFactory(std::string_view name, Factory factory) {
    // A later factory of the same name replaces the earlier one, while event handlers add up.
    Factories()[std::string(name)] = std::move(factory);
}

std::unique_ptr<StateScript> Make(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace StateScripts

}  // namespace hf
