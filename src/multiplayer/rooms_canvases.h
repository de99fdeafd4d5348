#pragma once
// The lobby's two panels and the small pieces that switch between them: create-or-join (a room
// name field with its create button, and the room list) and the current room (the roster and the
// leave button). They are wiring more than behaviour, so they share one file.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class InputField;
class LeaveRoomMenu;
class PlayerListingsMenu;
class RoomListingsMenu;
class RoomsCanvases;

class CreateRoomMenu : public Component, public NetCallbacks {
public:
    Handle<InputField> roomName;
    Handle<RoomsCanvases> roomsCanvases;

    void FirstInitialize(RoomsCanvases& canvases) { roomsCanvases = &canvases; }
    void OnClick_CreateRoom();

    void OnEnable() override;
    void OnDisable() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
};

class CreateOrJoinRoomCanvas : public Component {
public:
    Handle<CreateRoomMenu> createRoomMenu;
    Handle<RoomListingsMenu> roomListingsMenu;
    Handle<RoomsCanvases> roomsCanvases;

    void FirstInitialize(RoomsCanvases& canvases);
};

class LeaveRoomMenu : public Component {
public:
    Handle<RoomsCanvases> roomsCanvases;
    Handle<PlayerListingsMenu> playerListingsMenu;

    void FirstInitialize(RoomsCanvases& canvases) { roomsCanvases = &canvases; }
    // Hides the panel first (the roster then publishes the cleared choices while still in the
    // room), then leaves.
    void OnClick_LeaveRoom();
};

class CurrentRoomCanvas : public Component {
public:
    Handle<PlayerListingsMenu> playerListingsMenu;
    Handle<LeaveRoomMenu> leaveRoomMenu;
    Handle<RoomsCanvases> roomsCanvases;

    void FirstInitialize(RoomsCanvases& canvases);
    LeaveRoomMenu* GetLeaveRoomMenu() const { return leaveRoomMenu.Get(); }
    void Show();
    void Hide();
};

class RoomsCanvases : public Component {
public:
    Handle<CreateOrJoinRoomCanvas> createOrJoinRoomCanvas;
    Handle<CurrentRoomCanvas> currentRoomCanvas;

    CreateOrJoinRoomCanvas* GetCreateOrJoinRoomCanvas() const { return createOrJoinRoomCanvas.Get(); }
    CurrentRoomCanvas* GetCurrentRoomCanvas() const { return currentRoomCanvas.Get(); }

    void OnCreate() override;
};

}  // namespace hf
