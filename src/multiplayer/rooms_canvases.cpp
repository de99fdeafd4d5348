/*
 * Links the lobby's panels at creation, then carries presses and service replies between them.
 * RoomsCanvases hands itself to both panels, which pass it to their menus and set the callbacks
 * that let the room list open the current room and the roster leave it. Show and Hide reach the
 * other panel through that link, so OnCreate has to run before they can switch both.
 */
#include "multiplayer/rooms_canvases.h"

#include "multiplayer/player_listings_menu.h"
#include "multiplayer/room_listings_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/net/net_service.h"
#include "platform/ui/input_field.h"

namespace hf {

void RoomsCanvases::OnCreate() {
    if (CreateOrJoinRoomCanvas* c = createOrJoinRoomCanvas.Get()) c->FirstInitialize(*this);
    if (CurrentRoomCanvas* c = currentRoomCanvas.Get()) c->FirstInitialize(*this);
}

void CreateOrJoinRoomCanvas::FirstInitialize(RoomsCanvases& canvases) {
    roomsCanvases = &canvases;
    if (CreateRoomMenu* m = createRoomMenu.Get()) m->FirstInitialize(canvases);
    // The callback keeps a handle, not the reference, and tests it at each call, so a join
    // reported after the canvases are gone does nothing.
    if (RoomListingsMenu* m = roomListingsMenu.Get())
        m->showCurrentRoom = [r = Handle<RoomsCanvases>(canvases)] {
            if (r)
                if (CurrentRoomCanvas* c = r->GetCurrentRoomCanvas()) c->Show();
        };
}

void CurrentRoomCanvas::FirstInitialize(RoomsCanvases& canvases) {
    roomsCanvases = &canvases;
    // The roster calls this when the master changes, so that case takes the same path as the leave
    // button.
    if (PlayerListingsMenu* m = playerListingsMenu.Get())
        m->leaveRoom = [c = Handle<CurrentRoomCanvas>(*this)] {
            if (c)
                if (LeaveRoomMenu* leave = c->GetLeaveRoomMenu()) leave->OnClick_LeaveRoom();
        };
    if (LeaveRoomMenu* m = leaveRoomMenu.Get()) m->FirstInitialize(canvases);
}

// The two panels take turns on the screen.
void CurrentRoomCanvas::Show() {
    Object().SetActive(true);
    if (RoomsCanvases* r = roomsCanvases.Get())
        if (CreateOrJoinRoomCanvas* c = r->GetCreateOrJoinRoomCanvas()) c->Object().SetActive(false);
}

void CurrentRoomCanvas::Hide() {
    Object().SetActive(false);
    if (RoomsCanvases* r = roomsCanvases.Get())
        if (CreateOrJoinRoomCanvas* c = r->GetCreateOrJoinRoomCanvas()) c->Object().SetActive(true);
}

void CreateRoomMenu::OnEnable() {
    Net().AddCallbacks(this);
}

void CreateRoomMenu::OnDisable() {
    Net().RemoveCallbacks(this);
}

void CreateRoomMenu::OnClick_CreateRoom() {
    NetService& net = Net();
    if (!net.IsConnected()) return;
    RoomOptions options;
    // Six places are two full teams of mp::kTeamPlaces, 3 each.
    options.maxPlayers = 6;  // every property change reaches every member, the sender included
    InputField* field = roomName.Get();
    if (!field) return;
    net.JoinOrCreateRoom(field->GetText(), options);
}

void CreateRoomMenu::OnCreatedRoom() {
    Log::Info("Room created succesfully");
    // The room list also calls Show when a room is joined. A second call is harmless, since it
    // only sets the same active states again.
    if (RoomsCanvases* r = roomsCanvases.Get())
        if (CurrentRoomCanvas* c = r->GetCurrentRoomCanvas()) c->Show();
}

void CreateRoomMenu::OnCreateRoomFailed(int, const std::string& message) {
    Log::Info("Room creation failed... ", message);
    // The failure text belongs to the room list, so the message goes up to the shared canvases and
    // down to that menu. The line is the one used there for codes without their own case.
    if (RoomsCanvases* r = roomsCanvases.Get())
        if (CreateOrJoinRoomCanvas* c = r->GetCreateOrJoinRoomCanvas())
            if (RoomListingsMenu* list = c->roomListingsMenu.Get()) list->ShowFailure("13");
}

void LeaveRoomMenu::OnClick_LeaveRoom() {
    // The lobby panel comes back at once, without waiting for the service to confirm the leave.
    if (RoomsCanvases* r = roomsCanvases.Get())
        if (CurrentRoomCanvas* c = r->GetCurrentRoomCanvas()) c->Hide();
    Net().LeaveRoom();
}

}  // namespace hf
