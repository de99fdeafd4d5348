// Creating, joining and leaving rooms; the master's hand-over; cleaning up a leaver's objects.
#include <algorithm>

#include "platform/net/protocol/limits.h"
#include "server/room_service.h"

namespace hf::rooms {

using namespace net;

// Checks run before anything is stored, so a refused request leaves no room behind. Creating also
// enters: the client gets RoomCreated first and then the snapshot from EnterRoom.
void RoomService::OnCreateRoom(Client& c, const CreateRoom& m) {
    auto fail = [&](RefusalCode code, std::string text) {
        SendTo(c, CreateFailed{static_cast<int32_t>(code), std::move(text)});
    };
    if (c.room) return fail(RefusalCode::AlreadyInRoom, "already in a room");
    if (!IsValidName(m.name, kMaxNameBytes))
        return fail(RefusalCode::BadName, "a room name is 1 to 32 bytes of text without control characters");
    if (m.maxPlayers < kMinRoomSize || m.maxPlayers > kMaxRoomSize)
        return fail(RefusalCode::BadSize, "a room holds 1 to 6 players");
    // Rooms are keyed by game version and name, so two versions can each have a room of the same
    // name. This comes before the limit on rooms, so join-or-create still works when no new room
    // would fit.
    if (rooms_.count({c.gameVersion, m.name})) {
        if (m.joinIfExists) return OnJoinRoom(c, m.name, true);
        return fail(RefusalCode::RoomExists, "a room of that name exists");
    }
    if (static_cast<int>(rooms_.size()) >= limits_.maxRooms)
        return fail(RefusalCode::TooManyRooms, "no room for more rooms");

    Room& room = rooms_[{c.gameVersion, m.name}];
    room.name = m.name;
    room.gameVersion = c.gameVersion;
    room.maxPlayers = m.maxPlayers;
    room.open = m.open;
    room.visible = m.visible;
    // Set before EnterRoom, whose snapshot already reports the master.
    room.master = c.id;
    SendTo(c, RoomCreated{});
    EnterRoom(c, room);
}

// A join that came as join-or-create answers its failures as a failed creation.
void RoomService::OnJoinRoom(Client& c, const std::string& name, bool answerAsCreate) {
    auto fail = [&](RefusalCode code, std::string text) {
        if (answerAsCreate)
            SendTo(c, CreateFailed{static_cast<int32_t>(code), std::move(text)});
        else
            SendTo(c, JoinFailed{static_cast<int32_t>(code), std::move(text)});
    };
    if (c.room) return fail(RefusalCode::AlreadyInRoom, "already in a room");
    auto it = rooms_.find({c.gameVersion, name});
    if (it == rooms_.end()) return fail(RefusalCode::NoSuchRoom, "no room of that name");
    Room& room = it->second;
    if (!room.open) return fail(RefusalCode::RoomClosed, "the room is closed");
    if (room.Full()) return fail(RefusalCode::RoomFull, "the room is full");
    EnterRoom(c, room);
}

// Expects a client without a room and a room with a free place; both callers see to that.
void RoomService::EnterRoom(Client& c, Room& room) {
    c.room = &room;
    // Properties belong to one room. The newcomer starts with none, which matches the empty set
    // announced in PlayerEntered.
    c.properties.clear();
    // Added before the snapshot is taken, so the newcomer finds itself in the player list.
    room.members.push_back(c.id);
    SendTo(c, Snapshot(room));
    SendToRoom(room, PlayerEntered{{c.id, c.nickname, {}}}, kReliableChannel, c.id);
    UpdateListing(room);
}

void RoomService::OnLeaveRoom(Client& c) {
    if (!c.room) return Refuse(c, TypeNumber<LeaveRoom>(), RefusalCode::NotInRoom, "not in a room");
    LeaveCurrentRoom(c);
    SendTo(c, Left{});
    if (c.inLobby) SendRoomList(c);
}

// Does nothing for a client without a room, and sends the leaver no answer of its own; OnLeaveRoom
// adds that.
void RoomService::LeaveCurrentRoom(Client& c) {
    if (!c.room) return;
    Room& room = *c.room;
    c.room = nullptr;
    c.properties.clear();
    room.members.erase(std::remove(room.members.begin(), room.members.end(), c.id), room.members.end());

    // What it made goes with it; what it took over goes back to whoever made it.
    for (auto it = room.objects.begin(); it != room.objects.end();) {
        NetObject& o = it->second;
        if (o.creator == c.id) {
            // Copied because erasing the entry destroys the object that o refers to.
            ObjectId id = o.id;
            it = room.objects.erase(it);
            SendToRoom(room, ObjectDestroyed{id});
            continue;
        }
        if (o.owner == c.id) {
            // The creator is still in the room, since the objects of anyone who leaves are
            // destroyed just above.
            o.owner = o.creator;
            o.ownerSeq = 0;
            SendToRoom(room, OwnerChanged{o.id, o.owner});
        }
        ++it;
    }
    // Everything this client created has just been erased, so its count starts again from zero.
    c.liveObjects = 0;

    if (room.members.empty()) {
        // The listing is updated while the room still exists; the erase then ends the reference.
        UpdateListing(room, true);
        rooms_.erase({room.gameVersion, room.name});
        return;
    }
    SendToRoom(room, PlayerLeft{c.id});
    if (room.master == c.id) {
        // Members are appended on entry and keep their order on removal, so the front is whoever
        // has been there longest. With members 3, 5 and 8, when master 3 leaves, 5 takes over.
        room.master = room.members.front();
        SendToRoom(room, MasterSwitched{room.master});
    }
    UpdateListing(room);
}

Joined RoomService::Snapshot(const Room& room) const {
    Joined j;
    j.room = room.name;
    j.maxPlayers = room.maxPlayers;
    j.open = room.open;
    j.visible = room.visible;
    j.master = room.master;
    j.level = room.level;
    for (PlayerId p : room.members) {
        // Each member id must still resolve to a client here, so a client has to leave its room
        // before its record is removed.
        const Client* m = FindClient(p);
        j.players.push_back({p, m->nickname, m->properties});
    }
    for (auto& [id, o] : room.objects) j.objects.push_back({id, o.templateName, o.owner, o.creator, o.seq, o.pose});
    return j;
}

}  // namespace hf::rooms
