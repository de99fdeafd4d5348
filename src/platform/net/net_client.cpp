/*
 * Turns calls on the client into encoded requests and turns the service's messages into events.
 * Traffic passes two stages: Poll takes what the transport has and queues it in pending_, and
 * NextEvent takes one entry at a time, changes the local copy of lobby and room through Apply, and
 * returns a description of the change. Because state moves only in the second stage, a caller that
 * stops taking events also freezes the state. Requests change nothing in the local room; their
 * effect shows when the service's message about them is applied.
 */
#include "platform/net/net_client.h"

#include <algorithm>

#include "platform/net/protocol/limits.h"

namespace hf {

using namespace net;

const char* DisconnectCauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None:
            return "None";
        case DisconnectCause::ByClient:
            return "DisconnectByClient";
        case DisconnectCause::CannotConnect:
            return "CannotConnect";
        case DisconnectCause::Timeout:
            return "Timeout";
        case DisconnectCause::Refused:
            return "RefusedByServer";
        case DisconnectCause::Dropped:
            return "DroppedByServer";
        case DisconnectCause::ServerShutdown:
            return "ServerShutdown";
    }
    return "Unknown";
}

NetClient::NetClient(std::unique_ptr<ClientTransport> transport) : transport_(std::move(transport)) {}

NetClient::~NetClient() {
    if (opened_) transport_->Close();
}

// Does nothing while a connection is open or still closing, because opened_ drops only when Poll
// sees the transport's Disconnected event. The farewell text is cleared here so that an old reason
// cannot be reported for the new connection.
void NetClient::Connect() {
    if (opened_) return;
    opened_ = true;
    farewell_.clear();
    transport_->Open();  // a failure arrives as a Disconnected event at the next poll
}

// Only asks the transport to close. The room, the lobby and welcomed_ stay as they are until the
// Disconnected event has come through Poll and NextEvent, so both must keep running afterwards.
void NetClient::Disconnect() {
    if (!opened_) return;
    transport_->Close();
}

// Requests made before the Welcome message has been applied are dropped silently, with no event to
// tell the caller.
void NetClient::Send(const Message& m, uint8_t channel) {
    if (welcomed_) transport_->Send(channel, Encode(m));
}

void NetClient::JoinLobby() {
    Send(net::JoinLobby{});
}

void NetClient::CreateRoom(const std::string& name, const RoomOptions& o, bool joinIfExists) {
    Send(net::CreateRoom{name, o.maxPlayers, o.isOpen, o.isVisible, joinIfExists});
}

void NetClient::JoinRoom(const std::string& name) {
    Send(net::JoinRoom{name});
}
void NetClient::LeaveRoom() {
    Send(net::LeaveRoom{});
}
void NetClient::SetLocalProperties(const PropertyTable& values) {
    Send(SetProperties{values});
}
void NetClient::SetRoomFlags(bool open, bool visible) {
    Send(net::SetRoomFlags{open, visible});
}
void NetClient::Call(const std::string& name, std::vector<NetArg> args) {
    Send(CallRequest{name, std::move(args)});
}
void NetClient::LoadLevel(int level) {
    Send(LoadLevelRequest{level});
}

// The token pairs the later ObjectCreated event with this call, since the object's id is not known
// yet.
uint32_t NetClient::CreateObject(const std::string& templateName, const Pose& pose) {
    uint32_t token = nextToken_++;
    // Zero is kept free to mean "no token", so after 4294967295 the counter goes on with 1.
    if (nextToken_ == 0) nextToken_ = 1;
    Send(net::CreateObject{token, templateName, pose});
    return token;
}

// Each object has its own counter, which starts from a missing entry as 0, so the first pose
// carries 1, the next 2. Receivers compare these numbers to drop late poses. Poses go on a channel
// of their own, apart from the other requests.
void NetClient::MoveObject(ObjectId id, const Pose& pose) {
    Send(net::MoveObject{id, ++sentSeq_[id], pose}, kTransformChannel);
}

void NetClient::DestroyObject(ObjectId id) {
    Send(net::DestroyObject{id});
}
void NetClient::TakeOwnership(ObjectId id) {
    Send(net::TakeOwnership{id});
}

void NetClient::Poll() {
    if (!opened_) return;
    scratch_.clear();
    transport_->Poll(scratch_);
    for (TransportEvent& t : scratch_) {
        switch (t.kind) {
            case TransportEvent::Kind::Connected:
                // Goes straight to the transport, because Send lets nothing through until the
                // service has answered this very message with Welcome.
                transport_->Send(kReliableChannel, Encode(Hello{kProtocolVersion, gameVersion_, nickname_}));
                break;
            case TransportEvent::Kind::Received: {
                std::optional<Message> m = Decode(t.bytes);
                // A message that decodes but is of a request kind is refused as well: those travel
                // only from client to service.
                if (!m || IsRequest(*m)) {
                    // A service that sends nonsense is not one to stay connected to.
                    ++malformed_;
                    // Kept as the farewell so that the Disconnected event can tell the game why
                    // the connection ended.
                    farewell_ = "the service sent a malformed message";
                    transport_->Close();
                    break;
                }
                pending_.push_back({Pending::Kind::Message, std::move(*m)});
                break;
            }
            case TransportEvent::Kind::Disconnected:
                // The JoinLobby value only fills the message field; Apply does not read it for
                // this kind. Queuing the disconnect behind the messages lets those that came
                // before it be applied first.
                pending_.push_back({Pending::Kind::Disconnected, net::JoinLobby{}, t.cause});
                // From here Connect works again, though IsConnected still answers true until
                // NextEvent reaches the entry queued above.
                opened_ = false;
                break;
        }
    }
}

// Messages that produce no event are applied and passed over, so an empty result means the queue
// is empty, not that one message had nothing to report.
std::optional<NetEvent> NetClient::NextEvent() {
    while (!pending_.empty()) {
        // The entry is moved out and removed before it is applied, since applying can itself
        // change the queue: joining a room puts entries at the front and a disconnect erases the
        // waiting messages.
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (std::optional<NetEvent> e = Apply(p)) return e;
    }
    return std::nullopt;
}

std::optional<NetEvent> NetClient::Apply(Pending& p) {
    if (p.kind == Pending::Kind::Message) return ApplyMessage(p.message);
    NetEvent e;
    e.kind = NetEvent::Kind::Disconnected;
    e.cause = p.cause;
    e.message = farewell_;
    // A farewell followed by a drop before any Welcome means the service turned the client away at
    // the door, so the cause becomes Refused. The same drop after a Welcome stays Dropped. This
    // has to be read before ResetAll clears welcomed_.
    if (!farewell_.empty() && p.cause == DisconnectCause::Dropped && !welcomed_) e.cause = DisconnectCause::Refused;
    ResetAll();
    return e;
}

void NetClient::ResetRoom() {
    room_.reset();
    sentSeq_.clear();
}

// Leaves farewell_ and opened_ alone: Connect clears the first and Poll looks after the second.
void NetClient::ResetAll() {
    ResetRoom();
    welcomed_ = false;
    inLobby_ = false;
    localId_ = 0;
    roomList_.clear();
    // What was still queued belonged to the old connection.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const Pending& p) { return p.kind == Pending::Kind::Message; }),
                   pending_.end());
}

// The message holds changes, not the whole list. Entries are matched by name: a removed one is
// erased, a known one overwritten, a new one appended. The event carries just the entries of this
// message, removals included, while RoomList() gives the merged result.
void NetClient::ApplyRoomList(std::vector<RoomEntry>& rooms, NetEvent& e) {
    for (RoomEntry& r : rooms) {
        RoomInfo info{r.name, r.players, r.maxPlayers, r.removed};
        auto it = std::find_if(roomList_.begin(), roomList_.end(), [&](const RoomInfo& x) { return x.name == r.name; });
        if (r.removed) {
            if (it != roomList_.end()) roomList_.erase(it);
        } else if (it != roomList_.end()) {
            *it = info;
        } else {
            roomList_.push_back(info);
        }
        e.rooms.push_back(std::move(info));
    }
}

namespace {
NetObjectState ToState(const ObjectEntry& o) {
    return {o.id, o.templateName, o.owner, o.creator, o.seq, o.pose};
}
}  // namespace

// Messages about the room this client is in.
template <class T>
std::optional<NetEvent> NetClient::ApplyRoomMessage(T& m, NetEvent& e) {
    using K = NetEvent::Kind;
    // Valid because ApplyMessage calls this only when a room is present.
    RoomState& room = *room_;
    if constexpr (std::is_same_v<T, PlayerEntered>) {
        // A player already in the list, for instance one that came with the Joined message, is not
        // announced a second time.
        if (room.Find(m.player.id)) return std::nullopt;
        room.players.push_back({m.player.id, m.player.nickname, m.player.properties, m.player.id == localId_});
        e.kind = K::PlayerEntered;
        e.player = room.players.back();
        return e;
    } else if constexpr (std::is_same_v<T, PlayerLeft>) {
        auto it = std::find_if(room.players.begin(), room.players.end(), [&](auto& p) { return p.id == m.id; });
        if (it == room.players.end()) return std::nullopt;
        e.kind = K::PlayerLeft;
        // Copied before the erase, so the event still has the leaver's nickname and properties.
        e.player = *it;
        room.players.erase(it);
        return e;
    } else if constexpr (std::is_same_v<T, MasterSwitched>) {
        room.master = m.master;
        e.kind = K::MasterSwitched;
        // If the new master is not in the player list, the event still carries the id, with the
        // other fields at their defaults. RemoteCall treats its sender the same way.
        if (const NetPlayer* p = room.Find(m.master)) e.player = *p;
        e.player.id = m.master;
        return e;
    } else if constexpr (std::is_same_v<T, PropertiesChanged>) {
        NetPlayer* p = room.Find(m.player);
        if (!p) return std::nullopt;
        // Merges: with {a:1, b:2} stored and {b:3} received, the table becomes {a:1, b:3}. Keys
        // that are not named keep their values.
        for (auto& [k, v] : m.changed) p->properties[k] = v;
        e.kind = K::PropertiesUpdate;
        e.player = *p;
        e.properties = std::move(m.changed);
        return e;
    } else if constexpr (std::is_same_v<T, RoomFlags>) {
        room.isOpen = m.open;
        room.isVisible = m.visible;
        e.kind = K::RoomFlagsChanged;
        return e;
    } else if constexpr (std::is_same_v<T, CallDelivered>) {
        e.kind = K::RemoteCall;
        if (const NetPlayer* p = room.Find(m.sender)) e.player = *p;
        e.player.id = m.sender;
        e.name = std::move(m.name);
        e.args = std::move(m.args);
        return e;
    } else if constexpr (std::is_same_v<T, LevelLoad>) {
        room.level = m.level;
        // The old level's objects go without ObjectDestroyed events; the one LevelLoad event
        // stands for all of them.
        room.objects.clear();
        sentSeq_.clear();
        e.kind = K::LevelLoad;
        e.level = m.level;
        return e;
    } else if constexpr (std::is_same_v<T, ObjectCreated>) {
        NetObjectState o = ToState(m.object);
        room.objects[o.id] = o;
        e.kind = K::ObjectCreated;
        e.object = o;
        // Every client counts its tokens from 1, so another player's token could equal one of
        // ours. It is passed on only when this client is the creator, and is 0 otherwise.
        e.token = o.creator == localId_ ? m.token : 0;
        return e;
    } else if constexpr (std::is_same_v<T, ObjectDestroyed>) {
        auto it = room.objects.find(m.id);
        if (it == room.objects.end()) return std::nullopt;
        e.kind = K::ObjectDestroyed;
        e.object = it->second;
        room.objects.erase(it);
        sentSeq_.erase(m.id);
        return e;
    } else if constexpr (std::is_same_v<T, OwnerChanged>) {
        auto it = room.objects.find(m.id);
        if (it == room.objects.end()) return std::nullopt;
        e.kind = K::OwnerChanged;
        e.previousOwner = it->second.owner;
        it->second.owner = m.owner;
        e.object = it->second;
        return e;
    } else if constexpr (std::is_same_v<T, ObjectMoved>) {
        auto it = room.objects.find(m.id);
        // Late or repeated poses are dropped, so an object never jumps back.
        if (it == room.objects.end() || m.seq <= it->second.seq) return std::nullopt;
        // With 7 stored, a pose numbered 7 or 5 was dropped above, while 9 is taken and becomes
        // the new mark, even though 8 was never seen.
        it->second.seq = m.seq;
        it->second.pose = m.pose;
        e.kind = K::Transform;
        e.object = it->second;
        return e;
    } else {
        return std::nullopt;  // a request kind; the poll already refused those
    }
}

std::optional<NetEvent> NetClient::ApplyMessage(Message& message) {
    using K = NetEvent::Kind;
    return std::visit(
        [&](auto& m) -> std::optional<NetEvent> {
            using T = std::decay_t<decltype(m)>;
            NetEvent e;
            e.kind = K::Connected;
            if constexpr (std::is_same_v<T, Welcome>) {
                welcomed_ = true;
                // Must be known before a room is joined: isLocal, IsMasterClient and the token
                // check all compare with it.
                localId_ = m.you;
                return e;
            } else if constexpr (std::is_same_v<T, Farewell>) {
                // Gives no event of its own; the text waits for the Disconnected event, which
                // carries it as its message.
                farewell_ = m.reason;
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, LobbyJoined>) {
                inLobby_ = true;
                e.kind = K::LobbyJoined;
                return e;
            } else if constexpr (std::is_same_v<T, net::RoomList>) {
                e.kind = K::RoomListUpdate;
                ApplyRoomList(m.rooms, e);
                return e;
            } else if constexpr (std::is_same_v<T, RoomCreated>) {
                e.kind = K::RoomCreated;
                return e;
            } else if constexpr (std::is_same_v<T, CreateFailed> || std::is_same_v<T, JoinFailed>) {
                e.kind = std::is_same_v<T, CreateFailed> ? K::CreateRoomFailed : K::JoinRoomFailed;
                e.code = m.code;
                e.message = m.message;
                return e;
            } else if constexpr (std::is_same_v<T, Joined>) {
                RoomState r;
                r.name = m.room;
                r.maxPlayers = m.maxPlayers;
                r.isOpen = m.open;
                r.isVisible = m.visible;
                r.master = m.master;
                r.level = m.level;
                for (auto& p : m.players) r.players.push_back({p.id, p.nickname, p.properties, p.id == localId_});
                // Replaces any earlier room as a whole, so nothing of it mixes with the new one.
                room_ = std::move(r);
                roomList_.clear();  // the lobby's list is sent afresh after leaving
                sentSeq_.clear();
                // The objects already there arrive as creations of their own, right after this.
                for (auto it = m.objects.rbegin(); it != m.objects.rend(); ++it)
                    pending_.push_front({Pending::Kind::Message, ObjectCreated{*it, 0}});
                e.kind = K::JoinedRoom;
                return e;
            } else if constexpr (std::is_same_v<T, Left>) {
                ResetRoom();
                e.kind = K::LeftRoom;
                return e;
            } else if constexpr (std::is_same_v<T, RequestRefused>) {
                e.kind = K::RequestRefused;
                e.request = m.request;
                e.code = m.code;
                e.message = std::move(m.reason);
                // Carries the service's current table in the event; the local player's copy in the
                // room is not changed by it.
                e.properties = std::move(m.current);
                return e;
            } else if constexpr (std::is_same_v<T, Redirect>) {
                return std::nullopt;  // reserved for a directory of room processes
            } else {
                if (!room_) return std::nullopt;  // about a room this client has left
                return ApplyRoomMessage(m, e);
            }
        },
        message);
}

}  // namespace hf
