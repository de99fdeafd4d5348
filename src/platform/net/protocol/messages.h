#pragma once
// The messages between the room service and its clients. Each is a plain struct; the codec
// turns them into msgpack arrays [type, fields...]. Requests go client to service, the rest go
// service to client; each side refuses the other's kinds.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace hf::net {

using PlayerId = uint32_t;  // 0 is nobody
using ObjectId = uint32_t;  // 0 is no object
using PropertyTable = std::map<std::string, int32_t, std::less<>>;

struct Pose {
    float x = 0, y = 0, z = 0;
    float qx = 0, qy = 0, qz = 0, qw = 1;
    bool operator==(const Pose&) const = default;
};

// A remote-call argument. A player argument names a room member by id.
struct PlayerArg {
    PlayerId id = 0;
    bool operator==(const PlayerArg&) const = default;
};
using NetArg = std::variant<bool, int32_t, float, std::string, PlayerArg>;
enum class ArgType : uint8_t { Bool, Int, Float, String, Player };
inline ArgType TypeOf(const NetArg& a) {
    return static_cast<ArgType>(a.index());
}

// Why a request was refused; the text beside it says it for people.
enum class RefusalCode : int32_t {
    NotInRoom = 1,
    AlreadyInRoom,
    NoSuchRoom,
    RoomFull,
    RoomClosed,
    RoomExists,
    BadName,
    BadSize,
    TooManyRooms,
    NotMaster,
    UnknownKey,
    OutOfRange,
    TeamFull,
    UnknownCall,
    BadArguments,
    NotYourPlayer,
    RateLimited,
    UnknownLevel,
    UnknownTemplate,
    TooManyObjects,
    NoSuchObject,
    NotOwner,
    TakeoverNotAllowed,
    NotInLobby,
};

// --- client to service -------------------------------------------------------------------------

struct Hello {
    uint32_t protocol = 0;
    std::string gameVersion;
    std::string nickname;
};
struct JoinLobby {};
struct CreateRoom {
    std::string name;
    int32_t maxPlayers = 6;
    bool open = true;
    bool visible = true;
    bool joinIfExists = false;  // join-or-create: a room of that name is joined instead
};
struct JoinRoom {
    std::string name;
};
struct LeaveRoom {};
// The whole table the client wants to change, applied all at once or not at all.
struct SetProperties {
    PropertyTable values;
};
struct SetRoomFlags {
    bool open = true;
    bool visible = true;
};
struct CallRequest {
    std::string name;
    std::vector<NetArg> args;
};
struct LoadLevelRequest {
    int32_t level = 0;
};
struct CreateObject {
    uint32_t token = 0;  // the creator's own tag, echoed back so it can match its copy
    std::string templateName;
    Pose pose;
};
struct MoveObject {
    ObjectId id = 0;
    uint32_t seq = 0;  // rises with every pose the owner sends
    Pose pose;
};
struct DestroyObject {
    ObjectId id = 0;
};
struct TakeOwnership {
    ObjectId id = 0;
};

// --- service to client -------------------------------------------------------------------------

struct Welcome {
    PlayerId you = 0;
};
// The connection is refused or ends; the peer is disconnected after this.
struct Farewell {
    std::string reason;
};
struct RoomEntry {
    std::string name;
    int32_t players = 0;
    int32_t maxPlayers = 0;
    bool removed = false;  // gone from the list: closed, hidden, full-and-empty or deleted
};
struct RoomList {
    std::vector<RoomEntry> rooms;
};
struct LobbyJoined {};
struct RoomCreated {};
struct CreateFailed {
    int32_t code = 0;
    std::string message;
};
struct JoinFailed {
    int32_t code = 0;
    std::string message;
};
struct PlayerEntry {
    PlayerId id = 0;
    std::string nickname;
    PropertyTable properties;
};
struct ObjectEntry {
    ObjectId id = 0;
    std::string templateName;
    PlayerId owner = 0;
    PlayerId creator = 0;
    uint32_t seq = 0;
    Pose pose;
};
struct Joined {
    std::string room;
    int32_t maxPlayers = 0;
    bool open = true;
    bool visible = true;
    PlayerId master = 0;
    int32_t level = -1;                // the level the master loaded last, -1 for none
    std::vector<PlayerEntry> players;  // in join order
    std::vector<ObjectEntry> objects;
};
struct Left {};
struct PlayerEntered {
    PlayerEntry player;
};
struct PlayerLeft {
    PlayerId id = 0;
};
struct MasterSwitched {
    PlayerId master = 0;
};
// Only the keys whose values changed.
struct PropertiesChanged {
    PlayerId player = 0;
    PropertyTable changed;
};
struct RequestRefused {
    uint8_t request = 0;  // the message type of the refused request
    int32_t code = 0;
    std::string reason;
    PropertyTable current;  // a refused property change: the sender's table as it stands
};
struct RoomFlags {
    bool open = true;
    bool visible = true;
};
struct CallDelivered {
    PlayerId sender = 0;
    std::string name;
    std::vector<NetArg> args;
};
struct LevelLoad {
    int32_t level = 0;
};
struct ObjectCreated {
    ObjectEntry object;
    uint32_t token = 0;
};
struct ObjectDestroyed {
    ObjectId id = 0;
};
struct OwnerChanged {
    ObjectId id = 0;
    PlayerId owner = 0;
};
struct ObjectMoved {
    ObjectId id = 0;
    uint32_t seq = 0;
    Pose pose;
};
// Reserved for a directory service that sends a client to the process holding its room.
struct Redirect {
    std::string host;
    uint16_t port = 0;
    std::string room;
};

// The order of this list is the wire's type number; append only, and raise kProtocolVersion.
using Message =
    std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, SetProperties, SetRoomFlags, CallRequest,
                 LoadLevelRequest, CreateObject, MoveObject, DestroyObject,
                 TakeOwnership,  // the last request
                 Welcome, Farewell, RoomList, LobbyJoined, RoomCreated, CreateFailed, JoinFailed, Joined, Left,
                 PlayerEntered, PlayerLeft, MasterSwitched, PropertiesChanged, RequestRefused, RoomFlags, CallDelivered,
                 LevelLoad, ObjectCreated, ObjectDestroyed, OwnerChanged, ObjectMoved, Redirect>;

constexpr uint8_t kLastRequestType = 12;
inline bool IsRequest(const Message& m) {
    return m.index() <= kLastRequestType;
}

// The wire type number of message kind T.
template <class T, class V = Message>
struct TypeIndex;
template <class T, class... Kinds>
struct TypeIndex<T, std::variant<Kinds...>> {
    static constexpr uint8_t value = [] {
        constexpr bool same[] = {std::is_same_v<T, Kinds>...};
        uint8_t i = 0;
        while (!same[i]) ++i;
        return i;
    }();
};
template <class T>
constexpr uint8_t TypeNumber() {
    return TypeIndex<T>::value;
}

}  // namespace hf::net
