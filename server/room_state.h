#pragma once
// The room service's records: connected clients, rooms and the network objects in them.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/net/protocol/messages.h"

namespace hf::rooms {

using net::ObjectId;
using net::PlayerId;

// Allows `rate` actions per second with bursts of up to `burst`.
struct TokenBucket {
    double tokens = -1;  // below 0: not started, full on first use
    double last = 0;

    bool Take(double now, double rate, double burst) {
        if (tokens < 0) tokens = burst, last = now;
        tokens = std::min(burst, tokens + std::max(0.0, now - last) * rate);
        last = std::max(last, now);
        if (tokens < 1) return false;
        tokens -= 1;
        return true;
    }
};

struct Room;

struct Client {
    PlayerId id = 0;
    bool greeted = false;  // its hello was accepted
    std::string gameVersion;
    std::string nickname;
    bool inLobby = false;
    Room* room = nullptr;
    net::PropertyTable properties;  // only while in a room
    int liveObjects = 0;            // objects it created that still exist
    TokenBucket requests, calls, creates, moves;
};

struct NetObject {
    ObjectId id = 0;
    std::string templateName;
    bool allowTakeover = false;
    PlayerId owner = 0;
    PlayerId creator = 0;
    uint32_t ownerSeq = 0;  // the newest pose number seen from the current owner
    uint32_t seq = 0;       // the service's own count of poses passed on, so receivers never go back
    net::Pose pose;
};

struct Room {
    std::string name;
    std::string gameVersion;
    int maxPlayers = 6;
    bool open = true;
    bool visible = true;
    PlayerId master = 0;
    int32_t level = -1;
    std::vector<PlayerId> members;  // in join order: the first is the next master
    std::map<ObjectId, NetObject> objects;
    bool listed = false;  // what the lobby was last told

    bool Full() const { return static_cast<int>(members.size()) >= maxPlayers; }
    bool Listable() const { return open && visible && !members.empty(); }
};

}  // namespace hf::rooms
