#pragma once
// The roster of the current room and its controls: two teams of at most three, the hero choice,
// "Lock Hero", the ready calls and the master's start.
//
// What peers report is checked and counted from the members' current properties: the team
// counts and the locked heroes are recounted at every enter, leave and report (a member who
// vanishes frees its place and hero at once, a repeated report counts once), hero and team
// values out of range are ignored, and a ready call only ever changes its sender's row. The
// service decides the team places; a change it refuses puts the roster back as it stands.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class Button;
class GameObject;
class PlayerListing;
class Text;

class PlayerListingsMenu : public Component, public NetCallbacks {
public:
    Handle<GameObject> content;
    std::string playerListing = "Lobby/PlayerListing";  // the row template
    Handle<Text> readyUpText;
    std::vector<Handle<PlayerListing>> listings;
    std::function<void()> leaveRoom;  // LeaveRoomMenu.OnClick_LeaveRoom, from the wiring
    bool ready = false;
    Handle<Button> readyButton;
    PropertyTable myCustomProperties;
    int selectedHero = 0;
    int lockedHero = 0;
    std::vector<Handle<Button>> characterSelectButtons;  // hero n at element n − 1
    std::vector<Handle<GameObject>> heroMarks;           // the frame around the picked hero
    int team1PlayerCount = 0;
    int team2PlayerCount = 0;
    int myTeam = 0;
    Handle<Button> team1Button, team2Button;
    Handle<Button> startButton;                   // shown to the master only
    Handle<Text> team1CountText, team2CountText;  // "n/3"
    std::string lockedLabel = "Locked", lockHeroLabel = "Lock Hero";
    float rowHeight = 104;
    float rowWidth = 760;

    void SetReadyUp(bool state);
    void AddPlayerListing(const NetPlayer& player);
    void OnClick_SelectHero(int heroID);
    void OnClick_ReadyUp();
    void ChangeTeam(int team);
    void OnClick_StartGame();
    void RPC_ChangeReadyState(PlayerId sender, PlayerId player, bool state);
    PlayerListing* Row(PlayerId player) const;

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float dt) override;
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const NetPlayer& newPlayer) override;
    void OnPlayerLeftRoom(const NetPlayer& otherPlayer) override;
    void OnMasterClientSwitched(const NetPlayer& newMaster) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) override;
    void OnRemoteCall(const std::string& name, const NetPlayer& sender, const std::vector<NetArg>& args) override;
    void OnRequestRefused(int request, int code, const std::string& message) override;

private:
    void Publish();
    void ListEveryMember();
    // Team counts, team buttons and hero buttons from the members' current properties.
    void Recount();
    void Arrange();
    void SetAllHeroButtons(bool interactable);
};

}  // namespace hf
