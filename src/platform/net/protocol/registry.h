#pragma once
// What a game may do through the room service: its player-property keys with their ranges, its
// remote calls with their argument types, the object templates it may create over the network
// and the levels the master may load. The game hands one to the service (and the in-process
// host); the standalone service runs DefaultRegistry(). Add entries as the game grows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/protocol/messages.h"

namespace hf::net {

struct PropertyKeyRule {
    std::string name;
    int32_t min = 0;
    int32_t max = 0;
    // When above 0: at most this many members of a room may hold the same non-zero value
    // (a team's places).
    int32_t capPerValue = 0;
};

struct RemoteCallRule {
    std::string name;
    std::vector<ArgType> args;
};

struct NetTemplateRule {
    std::string name;
    bool allowTakeover = false;  // another member may ask to become its owner
};

struct NetRegistry {
    std::vector<PropertyKeyRule> keys;
    std::vector<RemoteCallRule> calls;
    std::vector<NetTemplateRule> templates;
    std::vector<int32_t> levels;

    const PropertyKeyRule* FindKey(std::string_view name) const;
    const RemoteCallRule* FindCall(std::string_view name) const;
    const NetTemplateRule* FindTemplate(std::string_view name) const;
    bool HasLevel(int32_t level) const;
};

// The match's own entries: the lobby's team and hero keys, the ready call, the networked heroes,
// hooks and arrows, and the match scene.
const NetRegistry& DefaultRegistry();

}  // namespace hf::net
