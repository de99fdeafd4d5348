#pragma once
// The lobby's room list: one row per open room, added and removed as the service reports; a
// press on a row joins that room. A join that fails says so under the list and in the log.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class GameObject;
class LocalizedText;
class Text;

class RoomListing : public Component {
public:
    Handle<Text> text;
    hf::RoomInfo RoomInfo;

    void SetRoomInfo(const hf::RoomInfo& info);
    void OnClick_Button();
};

class RoomListingsMenu : public Component, public NetCallbacks {
public:
    Handle<GameObject> content;
    std::string roomListing = "Lobby/RoomListing";  // the row template
    std::vector<Handle<RoomListing>> listings;
    std::function<void()> showCurrentRoom;  // the current-room panel's Show, from the wiring
    Handle<LocalizedText> failureText;      // shows why a join or creation failed
    Handle<GameObject> emptyHint;           // shown while there is no room to list
    float rowHeight = 96;
    float rowWidth = 860;

    // Shows line `line` of the lobby's table under the list.
    void ShowFailure(const char* line);

    void OnEnable() override;
    void OnDisable() override;
    void OnRoomListUpdate(const std::vector<hf::RoomInfo>& rooms) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;

private:
    void Arrange();
};

}  // namespace hf
