#pragma once
// The client side of the room service without the engine: it sends requests, keeps the local
// copy of the lobby and the room, and turns what arrives into events. Nothing happens inside a
// call: Poll() collects what arrived, and each NextEvent() applies one message to the local
// state and returns what it was, so whoever dispatches the event sees the state already updated.
// The game uses it through NetService; tests drive remote players with it directly.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/client_transport.h"
#include "platform/net/net_types.h"

namespace hf {

struct NetEvent {
    enum class Kind {
        Connected,     // welcomed by the service
        Disconnected,  // cause, message
        LobbyJoined,
        RoomListUpdate,  // rooms
        RoomCreated,
        CreateRoomFailed,  // code, message
        JoinRoomFailed,    // code, message
        JoinedRoom,
        LeftRoom,
        PlayerEntered,     // player
        PlayerLeft,        // player (as it was, with its properties)
        MasterSwitched,    // player (the new master)
        PropertiesUpdate,  // player (its table as it is now), properties (the changed keys)
        RoomFlagsChanged,
        RemoteCall,       // name, player (the sender), args
        LevelLoad,        // level
        ObjectCreated,    // object, token (ours when we made it)
        ObjectDestroyed,  // object (as it was)
        OwnerChanged,     // object, previousOwner
        Transform,        // object
        RequestRefused,   // request, code, message, properties (our table as the service has it)
    } kind = Kind::Connected;
    DisconnectCause cause = DisconnectCause::None;
    int code = 0;
    std::string message;
    std::vector<RoomInfo> rooms;
    NetPlayer player;
    PropertyTable properties;
    std::string name;
    std::vector<NetArg> args;
    int level = -1;
    NetObjectState object;
    uint32_t token = 0;
    PlayerId previousOwner = 0;
    uint8_t request = 0;
};

class NetClient {
public:
    explicit NetClient(std::unique_ptr<ClientTransport> transport);
    ~NetClient();

    void SetNickName(std::string nickname) { nickname_ = std::move(nickname); }
    const std::string& NickName() const { return nickname_; }
    void SetGameVersion(std::string version) { gameVersion_ = std::move(version); }
    const std::string& GameVersion() const { return gameVersion_; }

    // Connecting ends in a Connected or a Disconnected event.
    void Connect();
    void Disconnect();
    bool IsConnected() const { return welcomed_; }
    bool InLobby() const { return inLobby_; }
    bool InRoom() const { return room_.has_value(); }
    const RoomState* Room() const { return room_ ? &*room_ : nullptr; }
    PlayerId LocalId() const { return localId_; }
    const NetPlayer* LocalPlayer() const { return room_ ? room_->Find(localId_) : nullptr; }
    bool IsMasterClient() const { return room_ && room_->master == localId_; }
    const std::vector<RoomInfo>& RoomList() const { return roomList_; }

    void JoinLobby();
    void CreateRoom(const std::string& name, const RoomOptions& options, bool joinIfExists = false);
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) { CreateRoom(name, options, true); }
    void JoinRoom(const std::string& name);
    void LeaveRoom();
    // The whole table goes at once; the service applies all of it or none.
    void SetLocalProperties(const PropertyTable& values);
    void SetRoomFlags(bool open, bool visible);
    void Call(const std::string& name, std::vector<NetArg> args);
    void LoadLevel(int level);
    // Returns the token that the ObjectCreated event for it will carry.
    uint32_t CreateObject(const std::string& templateName, const Pose& pose);
    void MoveObject(ObjectId id, const Pose& pose);
    void DestroyObject(ObjectId id);
    void TakeOwnership(ObjectId id);

    void Poll();
    // The next event, with the local state already changed by it; empty when none is waiting.
    std::optional<NetEvent> NextEvent();
    bool HasEvents() const { return !pending_.empty(); }
    // Messages that were not well-formed (the client stops trusting the connection).
    int MalformedCount() const { return malformed_; }

private:
    struct Pending {
        enum class Kind { Connected, Message, Disconnected } kind;
        net::Message message;
        DisconnectCause cause = DisconnectCause::None;
    };

    void Send(const net::Message& m, uint8_t channel = net::kReliableChannel);
    std::optional<NetEvent> Apply(Pending& p);
    std::optional<NetEvent> ApplyMessage(net::Message& m);
    void ApplyRoomList(std::vector<net::RoomEntry>& rooms, NetEvent& e);
    template <class T>
    std::optional<NetEvent> ApplyRoomMessage(T& m, NetEvent& e);
    void ResetRoom();
    void ResetAll();

    std::unique_ptr<ClientTransport> transport_;
    std::string nickname_ = "Player";
    std::string gameVersion_ = "1";
    bool opened_ = false;
    bool welcomed_ = false;
    bool inLobby_ = false;
    PlayerId localId_ = 0;
    std::optional<RoomState> room_;
    std::vector<RoomInfo> roomList_;
    std::deque<Pending> pending_;
    std::string farewell_;
    uint32_t nextToken_ = 1;
    std::map<ObjectId, uint32_t> sentSeq_;
    int malformed_ = 0;
    std::vector<TransportEvent> scratch_;
};

}  // namespace hf
