#pragma once
// What the game sees of the room service: players, rooms, the room list and why a connection
// ended. The wire's own types (property tables, remote-call arguments, poses) are shared.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/net/protocol/messages.h"

namespace hf {

using net::NetArg;
using net::ObjectId;
using net::PlayerArg;
using net::PlayerId;
using net::Pose;
using net::PropertyTable;

struct NetPlayer {
    PlayerId id = 0;
    std::string nickname;
    PropertyTable properties;
    bool isLocal = false;

    bool Has(const std::string& key) const { return properties.count(key) != 0; }
    // The value of the key, or `otherwise` when the player has none.
    int32_t Get(const std::string& key, int32_t otherwise = 0) const {
        auto it = properties.find(key);
        return it == properties.end() ? otherwise : it->second;
    }
};

// One row of the room list.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool removedFromList = false;
};

struct RoomOptions {
    int maxPlayers = 6;  // 1 to 6
    bool isOpen = true;
    bool isVisible = true;
};

struct NetObjectState {
    ObjectId id = 0;
    std::string templateName;
    PlayerId owner = 0;
    PlayerId creator = 0;
    uint32_t seq = 0;  // the newest pose applied
    Pose pose;
};

struct RoomState {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    PlayerId master = 0;
    int level = -1;
    std::vector<NetPlayer> players;  // in the order they joined
    std::map<ObjectId, NetObjectState> objects;

    const NetPlayer* Find(PlayerId id) const {
        for (auto& p : players)
            if (p.id == id) return &p;
        return nullptr;
    }
    NetPlayer* Find(PlayerId id) {
        for (auto& p : players)
            if (p.id == id) return &p;
        return nullptr;
    }
};

enum class DisconnectCause {
    None,
    ByClient,       // this game asked to disconnect
    CannotConnect,  // nothing answered at the address, or the in-process host could not start
    Timeout,        // the service stopped answering
    Refused,        // the service refused the connection (another protocol version, say)
    Dropped,        // the service dropped this client (it broke the protocol or fell behind)
    ServerShutdown,
};
const char* DisconnectCauseName(DisconnectCause cause);

// Where to find the service. No host: run the service in this process.
struct NetSettings {
    std::string host;  // empty: the in-process host
    uint16_t port = 27750;
    uint16_t hostPort = 27750;         // the in-process host's port; 0 picks a free one (tests)
    std::string hostBind = "0.0.0.0";  // where the in-process host listens, so a LAN can join
    uint32_t connectTimeoutMs = 5000;
    uint32_t timeoutMinMs = 3000;   // a silent service is given up after this long...
    uint32_t timeoutMaxMs = 10000;  // ...and at most this long
};

// Parses "HOST:PORT" (a name, an IPv4 address, or [IPv6]:PORT is not served). False with a
// reason when it is not one.
bool ParseServerAddress(const std::string& text, std::string& host, uint16_t& port, std::string* error);

}  // namespace hf
