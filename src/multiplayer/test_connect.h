#pragma once
// Connects the lobby to the room service at its first frame and joins the default lobby. The
// status line under the lobby's title says where the connection stands.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class LocalizedText;
class Text;

class TestConnect : public Component, public NetCallbacks {
public:
    Handle<LocalizedText> status;  // the lobby's status line (optional)
    Handle<Text> nickname;         // shows the nickname this game goes by

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void Tick(float dt) override;

private:
    void Show(const char* line);
};

}  // namespace hf
