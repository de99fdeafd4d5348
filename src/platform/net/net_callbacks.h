#pragma once
// What the room service reports to the game. A component that wants to hear derives from
// NetCallbacks too, adds itself in OnEnable and removes itself in OnDisable:
//
//   void OnEnable() override { Net().AddCallbacks(this); }
//   void OnDisable() override { Net().RemoveCallbacks(this); }
//
// Callbacks run at the start of a frame (before physics and ticks), never inside a call to the
// service, with the local copy of the room already changed by the event they report.
#include <string>
#include <vector>

#include "platform/net/net_types.h"

namespace hf {

class NetworkView;

class NetCallbacks {
public:
    virtual ~NetCallbacks() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const NetPlayer& /*newPlayer*/) {}
    // The leaver as it was, properties included.
    virtual void OnPlayerLeftRoom(const NetPlayer& /*otherPlayer*/) {}
    virtual void OnMasterClientSwitched(const NetPlayer& /*newMaster*/) {}
    // The player's table as it is now, and the keys that changed with their new values.
    virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*target*/, const PropertyTable& /*changed*/) {}
    virtual void OnRoomFlagsChanged(bool /*open*/, bool /*visible*/) {}
    virtual void OnRemoteCall(const std::string& /*name*/, const NetPlayer& /*sender*/,
                              const std::vector<NetArg>& /*args*/) {}
    virtual void OnNetworkObjectCreated(NetworkView& /*view*/) {}
    virtual void OnNetworkObjectDestroyed(ObjectId /*id*/) {}
    virtual void OnOwnerChanged(NetworkView& /*view*/, PlayerId /*previousOwner*/) {}
    virtual void OnNetworkTransform(NetworkView& /*view*/) {}
    // A request the service turned down; `request` is its message type number.
    virtual void OnRequestRefused(int /*request*/, int /*code*/, const std::string& /*message*/) {}
};

}  // namespace hf
