// Connections, the hello, the lobby and its room list, and the invariants. Rooms and the
// requests inside them are in room_membership.cpp and room_requests.cpp.
#include "server/room_service.h"

#include <set>

#include "platform/net/protocol/limits.h"

namespace hf::rooms {

using namespace net;

RoomService::RoomService(NetRegistry registry, Outbox& outbox, ServiceLimits limits)
    : registry_(std::move(registry)), outbox_(outbox), limits_(limits) {}

RoomService::~RoomService() = default;

bool RoomService::Connect(ClientId id) {
    // Id 0 is refused because SendToRoom uses 0 for "leave nobody out". Refusing an id in use
    // keeps the existing client's state from being shared by a second connection.
    if (id == 0 || clients_.count(id) || static_cast<int>(clients_.size()) >= limits_.maxClients) return false;
    auto c = std::make_unique<Client>();
    c->id = id;
    clients_.emplace(id, std::move(c));
    return true;
}

void RoomService::Disconnect(ClientId id) {
    auto it = clients_.find(id);
    if (it == clients_.end()) return;
    // The room must be left while the client still exists: room code looks members up with Get and
    // uses the result unchecked, so a member erased first would be a null pointer there.
    LeaveCurrentRoom(*it->second);
    clients_.erase(it);
}

void RoomService::Kick(Client& c, const std::string& reason) {
    // The id is copied because Disconnect destroys the client that `c` refers to, while Drop still
    // needs the id. Callers must return at once after a kick.
    ClientId id = c.id;
    SendTo(c, Farewell{reason});
    Disconnect(id);  // leaves its room as on any disconnect; `c` is gone after this
    outbox_.Drop(id, reason);
}

// A message passes its gates in a fixed order: known client, decodable, a request, hello done,
// right channel, rate. Failing one of the middle four ends the connection, while exceeding the
// rate only earns a refusal.
void RoomService::Receive(ClientId id, uint8_t channel, const uint8_t* data, size_t size, double now) {
    Client* c = Get(id);
    // Messages that arrive for a client already kicked or disconnected end here without an answer.
    if (!c) return;
    std::optional<Message> m = Decode(data, size);
    if (!m) return Kick(*c, "malformed message");
    if (!IsRequest(*m)) return Kick(*c, "a client may not send that kind of message");
    if (!c->greeted && !std::holds_alternative<Hello>(*m)) return Kick(*c, "say hello first");
    // The rule runs one way only: a MoveObject on another channel is still accepted.
    if (channel == kTransformChannel && !std::holds_alternative<MoveObject>(*m))
        return Kick(*c, "only poses travel on the transform channel");
    // Calls, creations and poses draw from their own buckets in their handlers, so a stream of
    // poses cannot use up the tokens for ordinary requests. A hello needs no bucket, since a
    // second one gets the client kicked.
    bool ownCap = std::holds_alternative<CallRequest>(*m) || std::holds_alternative<CreateObject>(*m) ||
                  std::holds_alternative<MoveObject>(*m) || std::holds_alternative<Hello>(*m);
    if (!ownCap && !c->requests.Take(now, limits_.requestsPerSecond, limits_.requestBurst))
        return Refuse(*c, static_cast<uint8_t>(m->index()), RefusalCode::RateLimited, "too many requests");
    Handle(*c, *m, channel, now);
}

// Picks the handler at compile time for each message type. A type without a branch would be
// ignored silently, so a new request needs one here. The message is passed as non-const because
// OnCall moves parts out of it.
void RoomService::Handle(Client& c, Message& m, uint8_t channel, double now) {
    std::visit(
        [&](auto& msg) {
            using T = std::decay_t<decltype(msg)>;
            if constexpr (std::is_same_v<T, Hello>)
                OnHello(c, msg);
            else if constexpr (std::is_same_v<T, JoinLobby>)
                OnJoinLobby(c);
            else if constexpr (std::is_same_v<T, CreateRoom>)
                OnCreateRoom(c, msg);
            else if constexpr (std::is_same_v<T, JoinRoom>)
                OnJoinRoom(c, msg.name, false);
            else if constexpr (std::is_same_v<T, LeaveRoom>)
                OnLeaveRoom(c);
            else if constexpr (std::is_same_v<T, SetProperties>)
                OnSetProperties(c, msg);
            else if constexpr (std::is_same_v<T, SetRoomFlags>)
                OnSetRoomFlags(c, msg);
            else if constexpr (std::is_same_v<T, CallRequest>)
                OnCall(c, msg, now);
            else if constexpr (std::is_same_v<T, LoadLevelRequest>)
                OnLoadLevel(c, msg);
            else if constexpr (std::is_same_v<T, CreateObject>)
                OnCreateObject(c, msg, now);
            else if constexpr (std::is_same_v<T, MoveObject>)
                OnMoveObject(c, msg, now);
            else if constexpr (std::is_same_v<T, DestroyObject>)
                OnDestroyObject(c, msg);
            else if constexpr (std::is_same_v<T, TakeOwnership>)
                OnTakeOwnership(c, msg);
        },
        m);
}

// Every failure here is a kick rather than a refusal, so a client is either fully greeted or gone.
// `greeted` is set only once all checks pass, and it is what lets Receive accept other requests.
void RoomService::OnHello(Client& c, const Hello& m) {
    if (c.greeted) return Kick(c, "hello twice");
    if (m.protocol != kProtocolVersion)
        return Kick(c, "protocol version " + std::to_string(m.protocol) + " is not served here; this service speaks " +
                           std::to_string(kProtocolVersion) + ": update the game");
    if (!IsValidName(m.gameVersion, kMaxVersionBytes)) return Kick(c, "the game version must be 1 to 32 bytes of text");
    if (!IsValidName(m.nickname, kMaxNameBytes)) return Kick(c, "the nickname must be 1 to 32 bytes of text");
    c.greeted = true;
    // The game version divides the service: rooms are keyed by it, and the lobby shows a client
    // only rooms of its own version.
    c.gameVersion = m.gameVersion;
    c.nickname = m.nickname;
    SendTo(c, Welcome{c.id});
}

void RoomService::OnJoinLobby(Client& c) {
    c.inLobby = true;
    SendTo(c, LobbyJoined{});
    // A client that is in a room gets the confirmation but no list; UpdateListing skips such
    // clients in the same way.
    if (!c.room) SendRoomList(c);
}

void RoomService::SendRoomList(const Client& c) {
    RoomList list;
    // Sends the rooms gathered so far and starts a new batch. If a message could hold 50 rooms,
    // 120 would go out as 50, 50 and 20. The empty check avoids a blank message when the last
    // batch was exactly full or no room matched.
    auto flush = [&] {
        if (!list.rooms.empty()) SendTo(c, list);
        list.rooms.clear();
    };
    for (auto& [key, room] : rooms_) {
        // Filters on `listed` rather than Listable(), so the full list agrees with the updates
        // that UpdateListing has already sent.
        if (key.first != c.gameVersion || !room.listed) continue;
        list.rooms.push_back({room.name, static_cast<int32_t>(room.members.size()), room.maxPlayers, false});
        if (list.rooms.size() == kMaxRoomsPerListMessage) flush();
    }
    flush();
}

// Tells the lobby of the room's game version what changed about the room.
void RoomService::UpdateListing(Room& room, bool deleted) {
    bool listable = !deleted && room.Listable();
    // A room that was not listed and still is not has nothing to report, so changes inside a
    // hidden room never reach the lobby. A room that stays listed is sent again, which carries its
    // new member count.
    if (!listable && !room.listed) return;
    room.listed = listable;
    // The last field marks a removal. A listed room that is closed, hidden or deleted goes out
    // once with it true; after that `listed` is false and the test above stops repeats.
    RoomList list{{{room.name, static_cast<int32_t>(room.members.size()), room.maxPlayers, !listable}}};
    scratch_.clear();
    for (auto& [id, c] : clients_)
        if (c->inLobby && !c->room && c->gameVersion == room.gameVersion) scratch_.push_back(id);
    if (!scratch_.empty()) outbox_.Send(scratch_, kReliableChannel, Encode(list));
}

void RoomService::SendTo(const Client& c, const Message& m, uint8_t channel) {
    // The span points at this local, so it is valid only during the Send call.
    ClientId to = c.id;
    outbox_.Send(std::span<const ClientId>(&to, 1), channel, Encode(m));
}

// Encodes once for all recipients. Player ids start above 0, so the default `except` of 0 leaves
// nobody out.
void RoomService::SendToRoom(const Room& room, const Message& m, uint8_t channel, PlayerId except) {
    // `scratch_` is shared with UpdateListing and overwritten by the next send, so an Outbox must
    // not keep the span after Send returns.
    scratch_.clear();
    for (PlayerId p : room.members)
        if (p != except) scratch_.push_back(p);
    if (!scratch_.empty()) outbox_.Send(scratch_, channel, Encode(m));
}

void RoomService::Refuse(const Client& c, uint8_t request, RefusalCode code, std::string reason) {
    RequestRefused r;
    r.request = request;
    r.code = static_cast<int32_t>(code);
    r.reason = std::move(reason);
    // A refused property change also carries the values that still stand, so the sender can go
    // back to them.
    if (request == TypeNumber<SetProperties>()) r.current = c.properties;
    SendTo(c, r);
}

// Returns null for an id that is not connected. The pointer stays good until that client is
// disconnected, whatever else is added or removed.
Client* RoomService::Get(PlayerId id) {
    auto it = clients_.find(id);
    return it == clients_.end() ? nullptr : it->second.get();
}

const Client* RoomService::FindClient(ClientId id) const {
    auto it = clients_.find(id);
    return it == clients_.end() ? nullptr : it->second.get();
}

const Room* RoomService::FindRoom(const std::string& gameVersion, const std::string& name) const {
    auto it = rooms_.find({gameVersion, name});
    return it == rooms_.end() ? nullptr : &it->second;
}

// Clients, rooms and objects come from ordered maps, so equal states give equal text. The token
// buckets are left out: a refused request that spent a token still compares as no change.
std::string RoomService::Dump() const {
    std::string out;
    // Appends each argument to `out` in turn, so literals and strings can be mixed in one call.
    auto add = [&](auto&&... parts) { ((out += parts), ...); };
    for (auto& [id, c] : clients_) {
        add("client ", std::to_string(id), " ", c->nickname, c->greeted ? " greeted" : "", c->inLobby ? " lobby" : "",
            " room=", c->room ? c->room->name : "-", " objects=", std::to_string(c->liveObjects));
        for (auto& [k, v] : c->properties) add(" ", k, "=", std::to_string(v));
        add("\n");
    }
    for (auto& [key, r] : rooms_) {
        add("room ", key.first, "/", r.name, " max=", std::to_string(r.maxPlayers), r.open ? " open" : " closed",
            r.visible ? " visible" : " hidden", " master=", std::to_string(r.master),
            " level=", std::to_string(r.level), " members=");
        for (PlayerId p : r.members) add(std::to_string(p), ",");
        add("\n");
        for (auto& [id, o] : r.objects)
            add("  object ", std::to_string(id), " ", o.templateName, " owner=", std::to_string(o.owner),
                " creator=", std::to_string(o.creator), " seq=", std::to_string(o.seq), " x=", std::to_string(o.pose.x),
                "\n");
    }
    return out;
}

// Walks the rooms first, noting each member in `seen`, then checks the clients against what was
// found. Links are thus tested both ways: a room's member must point back to it, and a client with
// a room must be listed by one.
std::string RoomService::CheckInvariants() const {
    std::map<PlayerId, const Room*> seen;
    for (auto& [key, room] : rooms_) {
        if (room.members.empty()) return "an empty room stays: " + room.name;
        if (room.maxPlayers < kMinRoomSize || room.maxPlayers > kMaxRoomSize) return "room size out of bounds";
        if (static_cast<int>(room.members.size()) > room.maxPlayers) return "room over its size: " + room.name;
        if (!IsValidName(room.name, kMaxNameBytes)) return "bad room name";
        if (key.first != room.gameVersion || key.second != room.name) return "room filed under another key";
        if (std::find(room.members.begin(), room.members.end(), room.master) == room.members.end())
            return "master is not a member of " + room.name;
        if (static_cast<int>(room.objects.size()) > limits_.objectsPerRoom) return "too many objects in " + room.name;
        // Counts holders of each key and value within this room only, since caps apply per room.
        // With a cap of 2, the third member holding the same nonzero value brings the count to 3
        // and breaks the rule.
        std::map<std::pair<std::string, int32_t>, int> placesTaken;
        for (PlayerId p : room.members) {
            if (!seen.emplace(p, &room).second) return "player in two rooms or twice in one";
            const Client* c = FindClient(p);
            if (!c) return "member not connected";
            if (c->room != &room) return "member's room disagrees";
            if (c->gameVersion != room.gameVersion) return "member of another game version";
            for (auto& [k, v] : c->properties) {
                const PropertyKeyRule* rule = registry_.FindKey(k);
                if (!rule) return "unregistered key " + k;
                if (v < rule->min || v > rule->max) return "value out of range for " + k;
                if (rule->capPerValue > 0 && v != 0 && ++placesTaken[{k, v}] > rule->capPerValue)
                    return "over the cap of " + k;
            }
        }
        for (auto& [id, o] : room.objects) {
            if (id != o.id) return "object filed under another id";
            if (std::find(room.members.begin(), room.members.end(), o.owner) == room.members.end())
                return "owner is not a member";
            if (std::find(room.members.begin(), room.members.end(), o.creator) == room.members.end())
                return "creator is not a member";
            if (!registry_.FindTemplate(o.templateName)) return "object of an unregistered template";
        }
    }
    // Recounts objects by creator over all rooms, to compare with the liveObjects that the
    // handlers raise and lower step by step.
    std::map<PlayerId, int> created;
    for (auto& [key, room] : rooms_)
        for (auto& [id, o] : room.objects) ++created[o.creator];
    for (auto& [id, c] : clients_) {
        if (c->room && !seen.count(id)) return "client thinks it is in a room that does not list it";
        if (!c->room && !c->properties.empty()) return "properties kept outside a room";
        // Indexing adds a 0 for a client that created nothing, so its liveObjects must be 0 as
        // well.
        if (c->liveObjects != created[id]) return "object count disagrees";
        if (c->liveObjects > limits_.objectsPerClient) return "too many objects of one client";
    }
    return {};
}

}  // namespace hf::rooms
