/*
 * Starts the connection to the room service on the first frame, then lets the service's callbacks
 * carry it on: connected, lobby joined, room joined or left, disconnected. Most stages pass a line
 * id to the status text. Callbacks are registered in OnEnable and removed in OnDisable, so a
 * disabled component no longer hears them.
 */
#include "multiplayer/test_connect.h"

#include "multiplayer/game_settings.h"
#include "platform/core/log.h"
#include "platform/i18n/localized_text.h"
#include "platform/net/net_service.h"
#include "platform/ui/text.h"

namespace hf {

void TestConnect::OnEnable() {
    Net().AddCallbacks(this);
}

void TestConnect::OnDisable() {
    Net().RemoveCallbacks(this);
}

void TestConnect::Show(const char* line) {
    if (LocalizedText* t = status.Get()) t->SetLine(line);
}

void TestConnect::OnStart() {
    NetService& net = Net();
    // Back from a match or the menu: the connection outlives the scenes.
    if (net.IsConnected()) {
        // The join is asked for here because a connection made earlier will not report
        // OnConnectedToMaster again for this scene.
        if (!net.InLobby()) net.JoinLobby();
        Show(net.InRoom() ? "29" : "2");
        return;
    }
    Log::Info("Connecting to server...");
    const GameSettings* settings = MasterManager::Settings();
    if (!settings) return;  // the lookup has said why
    Show("1");
    net.SetAutomaticallySyncScene(true);
    net.SetNickName(settings->NickName());
    net.SetGameVersion(settings->GameVersion());
    net.ConnectUsingSettings();
}

void TestConnect::Tick(float) {
    // The text is compared first, so it is set only when the nickname differs from what is shown.
    if (Text* t = nickname.Get(); t && Net().IsConnected() && t->text != Net().NickName()) t->SetText(Net().NickName());
}

void TestConnect::OnConnectedToMaster() {
    Log::Info("Connected to server!");
    Log::Info("Players Name : ", Net().NickName());
    if (!Net().InLobby()) Net().JoinLobby();
}

void TestConnect::OnJoinedLobby() {
    Show("2");
}

void TestConnect::OnJoinedRoom() {
    Show("29");
}

void TestConnect::OnLeftRoom() {
    Show("2");
}

void TestConnect::OnDisconnected(DisconnectCause cause) {
    Log::Info("Disconnected from server... Reason : ", DisconnectCauseName(cause));
    Show("3");
}

}  // namespace hf
