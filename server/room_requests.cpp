// Requests inside a room: properties, room flags, remote calls, level loads and network objects.
#include "platform/net/protocol/limits.h"
#include "server/room_service.h"

namespace hf::rooms {

using namespace net;

// Goes over the request twice: the first pass only checks and the second writes, so a refusal on
// the third key leaves the first two unapplied too.
void RoomService::OnSetProperties(Client& c, const SetProperties& m) {
    constexpr uint8_t kind = TypeNumber<SetProperties>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "properties live in a room");
    Room& room = *c.room;
    for (auto& [key, value] : m.values) {
        const PropertyKeyRule* rule = registry_.FindKey(key);
        if (!rule) return Refuse(c, kind, RefusalCode::UnknownKey, "no property named " + key);
        if (value < rule->min || value > rule->max)
            return Refuse(c, kind, RefusalCode::OutOfRange,
                          key + " takes " + std::to_string(rule->min) + " to " + std::to_string(rule->max));
        // The cap limits how many members may hold the same nonzero value; the value 0 is exempt,
        // and a cap of 0 means no limit. With a cap of 2 and two other members already at 1,
        // `taken` reaches 2 and a third asking for 1 is refused.
        if (rule->capPerValue > 0 && value != 0) {
            auto old = c.properties.find(key);
            // Asking again for a value it already holds takes no new place, so a repeat cannot
            // fail on a full value.
            if (old != c.properties.end() && old->second == value) continue;
            int taken = 0;
            for (PlayerId p : room.members) {
                if (p == c.id) continue;
                // No null check: this relies on every member being a connected client, a rule that
                // CheckInvariants tests.
                const Client* other = Get(p);
                auto v = other->properties.find(key);
                if (v != other->properties.end() && v->second == value) ++taken;
            }
            if (taken >= rule->capPerValue)
                return Refuse(c, kind, RefusalCode::TeamFull,
                              key + " " + std::to_string(value) + " has all its " + std::to_string(rule->capPerValue) +
                                  " places taken");
        }
    }
    PropertiesChanged report{c.id, {}};
    for (auto& [key, value] : m.values) {
        // try_emplace leaves an existing entry alone, so `it->second` still holds the old value
        // for the comparison. A key set for the first time is reported even when its value is 0.
        auto [it, added] = c.properties.try_emplace(key, value);
        if (!added && it->second == value) continue;
        it->second = value;
        report.changed.emplace(key, value);
    }
    if (!report.changed.empty()) SendToRoom(room, report);
}

void RoomService::OnSetRoomFlags(Client& c, const SetRoomFlags& m) {
    constexpr uint8_t kind = TypeNumber<SetRoomFlags>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (room.master != c.id) return Refuse(c, kind, RefusalCode::NotMaster, "only the master sets the room's flags");
    if (room.open == m.open && room.visible == m.visible) return;
    room.open = m.open;
    room.visible = m.visible;
    SendToRoom(room, RoomFlags{room.open, room.visible});
    // Must follow the two assignments, because Room::Listable reads the flags: closing a listed
    // room makes this call tell the lobby that it is gone.
    UpdateListing(room);
}

void RoomService::OnCall(Client& c, CallRequest& m, double now) {
    constexpr uint8_t kind = TypeNumber<CallRequest>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    const RemoteCallRule* rule = registry_.FindCall(m.name);
    if (!rule) return Refuse(c, kind, RefusalCode::UnknownCall, "no remote call named " + m.name);
    // Checking the count first keeps `rule->args[i]` in range in the loop below.
    if (m.args.size() != rule->args.size())
        return Refuse(c, kind, RefusalCode::BadArguments,
                      m.name + " takes " + std::to_string(rule->args.size()) + " arguments");
    for (size_t i = 0; i < m.args.size(); ++i) {
        if (TypeOf(m.args[i]) != rule->args[i])
            return Refuse(c, kind, RefusalCode::BadArguments,
                          m.name + ": argument " + std::to_string(i + 1) + " is of the wrong kind");
        // A player argument must carry the sender's own id: a call from player 7 that names player
        // 9 is refused.
        if (auto* p = std::get_if<PlayerArg>(&m.args[i]); p && p->id != c.id)
            return Refuse(c, kind, RefusalCode::NotYourPlayer, m.name + " may name only its sender");
    }
    if (!c.calls.Take(now, limits_.callsPerSecond, limits_.callBurst))
        return Refuse(c, kind, RefusalCode::RateLimited, "too many remote calls");
    // The name and arguments are moved out, which is why `m` is not const; it must not be read
    // after this. The caller is a member, so it receives its own call as well.
    SendToRoom(*c.room, CallDelivered{c.id, std::move(m.name), std::move(m.args)});
}

// Asking for the level that is already current is not a no-op: the objects are cleared and
// LevelLoad is sent again.
void RoomService::OnLoadLevel(Client& c, const LoadLevelRequest& m) {
    constexpr uint8_t kind = TypeNumber<LoadLevelRequest>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (room.master != c.id) return Refuse(c, kind, RefusalCode::NotMaster, "only the master loads a level");
    if (!registry_.HasLevel(m.level))
        return Refuse(c, kind, RefusalCode::UnknownLevel, "level " + std::to_string(m.level) + " is not served");
    // The objects belong to the scene that is ending on every client.
    room.objects.clear();
    // liveObjects counts by creator, and creators are members, so zeroing the members matches the
    // emptied map. Otherwise objects of the old level would still count against objectsPerClient.
    for (PlayerId p : room.members) Get(p)->liveObjects = 0;
    room.level = m.level;
    SendToRoom(room, LevelLoad{m.level});
}

void RoomService::OnCreateObject(Client& c, const CreateObject& m, double now) {
    constexpr uint8_t kind = TypeNumber<CreateObject>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    const NetTemplateRule* rule = registry_.FindTemplate(m.templateName);
    if (!rule) return Refuse(c, kind, RefusalCode::UnknownTemplate, "no network template named " + m.templateName);
    // Both limits refuse at equality because this creation would add one more: with the default of
    // 32, a client that has 32 live objects cannot make another. Objects since taken over by
    // others still count for their creator.
    if (c.liveObjects >= limits_.objectsPerClient || static_cast<int>(room.objects.size()) >= limits_.objectsPerRoom)
        return Refuse(c, kind, RefusalCode::TooManyObjects, "too many network objects");
    if (!c.creates.Take(now, limits_.createsPerSecond, limits_.createBurst))
        return Refuse(c, kind, RefusalCode::RateLimited, "too many objects created per second");
    ObjectId id = nextObjectId_++;
    // If the counter comes round to 0 it restarts at 1, so 0 is never given out as an id.
    if (nextObjectId_ == 0) nextObjectId_ = 1;
    NetObject& o = room.objects[id];
    o.id = id;
    o.templateName = rule->name;
    o.allowTakeover = rule->allowTakeover;
    o.owner = o.creator = c.id;
    o.pose = m.pose;
    ++c.liveObjects;
    SendToRoom(room, ObjectCreated{{id, o.templateName, o.owner, o.creator, 0, o.pose}, m.token});
}

// Poses race with ownership changes and with destroys, so a stale one is dropped without a word.
void RoomService::OnMoveObject(Client& c, const MoveObject& m, double now) {
    if (!c.room) return;
    auto it = c.room->objects.find(m.id);
    if (it == c.room->objects.end()) return;
    NetObject& o = it->second;
    // With ownerSeq at 5, poses numbered 4 and 5 are dropped and 6 passes. As it starts at 0, an
    // owner's first pose must be numbered 1 or higher.
    if (o.owner != c.id || m.seq <= o.ownerSeq) return;
    // Taken after the stale test, so dropped poses spend no tokens.
    if (!c.moves.Take(now, limits_.movesPerSecond, limits_.moveBurst)) return;
    o.ownerSeq = m.seq;
    o.pose = m.pose;
    // Receivers get this number rather than the sender's, so it keeps rising even when a takeover
    // sets ownerSeq back to 0.
    ++o.seq;
    SendToRoom(*c.room, ObjectMoved{o.id, o.seq, o.pose}, kTransformChannel, c.id);
}

void RoomService::OnDestroyObject(Client& c, const DestroyObject& m) {
    constexpr uint8_t kind = TypeNumber<DestroyObject>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    auto it = c.room->objects.find(m.id);
    if (it == c.room->objects.end()) return Refuse(c, kind, RefusalCode::NoSuchObject, "no such object");
    if (it->second.owner != c.id) return Refuse(c, kind, RefusalCode::NotOwner, "only the owner destroys an object");
    // The count falls for the creator, not for the owner who destroys: if client 3 made the object
    // and client 7 took it over, 3 gets the place back.
    if (Client* creator = Get(it->second.creator)) --creator->liveObjects;
    c.room->objects.erase(it);
    SendToRoom(*c.room, ObjectDestroyed{m.id});
}

void RoomService::OnTakeOwnership(Client& c, const TakeOwnership& m) {
    constexpr uint8_t kind = TypeNumber<TakeOwnership>();
    if (!c.room) return Refuse(c, kind, RefusalCode::NotInRoom, "not in a room");
    auto it = c.room->objects.find(m.id);
    if (it == c.room->objects.end()) return Refuse(c, kind, RefusalCode::NoSuchObject, "no such object");
    NetObject& o = it->second;
    if (o.owner == c.id) return;  // already its own: nothing to tell anyone
    if (!o.allowTakeover)
        return Refuse(c, kind, RefusalCode::TakeoverNotAllowed, o.templateName + " cannot change hands");
    o.owner = c.id;
    // Each owner numbers its own poses. Had the old owner reached 900, keeping that value would
    // drop the new owner's poses 1 to 900.
    o.ownerSeq = 0;
    SendToRoom(*c.room, OwnerChanged{o.id, o.owner});
}

}  // namespace hf::rooms
