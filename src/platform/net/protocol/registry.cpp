/*
 * Answers whether a name or level is among a game's network rules, and builds the default rule
 * set. The name lookups share one linear scan and hand back pointers into the registry's own
 * vectors, so null means the name is not registered. The default set is built on first use and is
 * const from then on.
 */
#include "platform/net/protocol/registry.h"

#include <algorithm>

namespace hf::net {

namespace {
// Returns the address of the first match, so a later duplicate name is never found. The pointer
// goes into the vector and is no longer valid once that vector grows or its registry is destroyed.
template <class List>
auto FindByName(const List& list, std::string_view name) -> decltype(&list[0]) {
    for (auto& entry : list)
        if (entry.name == name) return &entry;
    return nullptr;
}
}  // namespace

const PropertyKeyRule* NetRegistry::FindKey(std::string_view name) const {
    return FindByName(keys, name);
}
const RemoteCallRule* NetRegistry::FindCall(std::string_view name) const {
    return FindByName(calls, name);
}
const NetTemplateRule* NetRegistry::FindTemplate(std::string_view name) const {
    return FindByName(templates, name);
}
bool NetRegistry::HasLevel(int32_t level) const {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

const NetRegistry& DefaultRegistry() {
    static const NetRegistry registry = [] {
        NetRegistry r;
        constexpr int32_t kHeroes = 5;  // multiplayer hero numbers 1 to 5, 0 for none
        constexpr int32_t kTeams = 2;   // teams 1 and 2, 0 for none
        constexpr int32_t kTeamPlaces = 3;
        // Each rule gives name, min, max and, for the team keys with places, the cap; a rule that
        // stops at max keeps capPerValue 0.
        r.keys = {
            {"SelectedTeam", 0, kTeams, kTeamPlaces}, {"ChangedTeamFrom", 0, kTeams}, {"LastSelectedTeam", 0, kTeams},
            {"JoinedTeam", 0, kTeams, kTeamPlaces},   {"SelectedHero", 0, kHeroes},   {"LastSelectedHero", 0, kHeroes},
            {"SelectedHeroInGame", 0, kHeroes},       {"DovizazIsAttacking", 0, 1},
        };
        r.calls = {{"RPC_ChangeReadyState", {ArgType::Player, ArgType::Bool}}};
        r.templates = {
            {"Heroes/Dovizaz", false},        {"Heroes/Tedoras", false},         {"Heroes/Mira", false},
            {"Heroes/Artaz", false},          {"Heroes/Arakin", false},          {"Attacks/ArtazHookTeam1", true},
            {"Attacks/ArtazHookTeam2", true}, {"Attacks/MiraArrowTeam1", false}, {"Attacks/MiraArrowTeam2", false},
        };
        r.levels = {4};  // the match scene
        return r;
    }();
    return registry;
}

}  // namespace hf::net
