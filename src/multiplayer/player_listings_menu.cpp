/*
 * Turns lobby clicks into published player properties and rebuilds counts and buttons from what
 * the room's members hold. Picking a hero is local; readying up locks the pick, publishes it and
 * sends the ready call, while a team change is published at once. Reports return through
 * OnPlayerPropertiesUpdate, which ends in Recount. Publish sends the whole of myCustomProperties,
 * so a choice has to be written there first. The rows live in listings as handles that can become
 * empty, so loops test them or Arrange drops them.
 */
#include "multiplayer/player_listings_menu.h"

#include <algorithm>

#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listing.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "platform/net/net_service.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

void PlayerListingsMenu::OnEnable() {
    Net().AddCallbacks(this);
    team1PlayerCount = team2PlayerCount = 0;
    myTeam = 0;
    // Does nothing when the panel opens before the room is joined; OnJoinedRoom then lists the
    // members. If both run, the rows already there are refreshed, not doubled.
    ListEveryMember();
    SetReadyUp(false);
    if (Button* b = readyButton.Get()) b->interactable = false;
}

void PlayerListingsMenu::OnDisable() {
    Net().RemoveCallbacks(this);
    for (auto& row : listings)
        if (row) GetScene().Destroy(row->Object());
    listings.clear();
    // As the match loads, the spawner of the next scene still needs this player's choices.
    const RoomState* room = Net().CurrentRoom();
    // Having no room at all counts as not loading, so the choices are cleared in that case too.
    bool matchLoading = room && room->level >= 0;
    if (!matchLoading) {
        if (myCustomProperties.count(mp::kSelectedHero)) {
            // The old value has to be saved before it is zeroed. A player who had locked hero 3
            // ends with LastSelectedHero 3 and SelectedHero 0.
            myCustomProperties[mp::kLastSelectedHero] = myCustomProperties[mp::kSelectedHero];
            myCustomProperties[mp::kSelectedHero] = 0;
            Publish();
        }
        if (myCustomProperties.count(mp::kSelectedTeam)) {
            myCustomProperties[mp::kLastSelectedTeam] = myCustomProperties[mp::kSelectedTeam];
            myCustomProperties[mp::kSelectedTeam] = 0;
            myCustomProperties[mp::kChangedTeamFrom] = 0;
            Publish();
        }
    }
    SetAllHeroButtons(true);
    selectedHero = 0;
    ready = false;
}

void PlayerListingsMenu::Publish() {
    Net().SetLocalPlayerProperties(myCustomProperties);
}

void PlayerListingsMenu::ListEveryMember() {
    NetService& net = Net();
    if (!net.IsConnected() || !net.InRoom()) return;
    for (const NetPlayer& p : net.CurrentRoom()->players) AddPlayerListing(p);
    Recount();
}

void PlayerListingsMenu::SetReadyUp(bool state) {
    // Changes this client's flag and label only; the other members learn of it from the remote
    // call in OnClick_ReadyUp.
    ready = state;
    Text* t = readyUpText.Get();
    if (!t) return;
    // "Locked" and "Lock Hero" in the player's language when the label is bound to the lobby's lines.
    if (LocalizedText* line = t->Object().Get<LocalizedText>())
        line->SetLine(state ? "17" : "16");
    else
        t->SetText(state ? lockedLabel : lockHeroLabel);
}

PlayerListing* PlayerListingsMenu::Row(PlayerId player) const {
    // Empty handles are passed over. A nullptr result tells AddPlayerListing that the player still
    // needs a row.
    for (auto& row : listings)
        if (row && row->Player == player) return row.Get();
    return nullptr;
}

void PlayerListingsMenu::AddPlayerListing(const NetPlayer& player) {
    if (PlayerListing* row = Row(player.id)) {
        row->SetPlayerInfo(player);
        Log::Info(player.nickname, " If kısmı");
    } else {
        GameObject* parent = content.Get();
        // With no content object, or a template that lacks a PlayerListing, no row is added, but
        // the counts below are still updated.
        GameObject* made = parent ? GetScene().Instantiate(playerListing, {}, {}, parent) : nullptr;
        if (PlayerListing* listing = made ? made->Get<PlayerListing>() : nullptr) {
            listing->SetPlayerInfo(player);
            listings.emplace_back(listing);
        }
        Log::Info(player.nickname, " Else if kısmı");
    }
    Recount();
    Arrange();
}

void PlayerListingsMenu::Arrange() {
    // Empty handles must go first, since the loop below dereferences each one untested and would
    // leave gaps for them.
    listings.erase(std::remove_if(listings.begin(), listings.end(), [](auto& h) { return !h; }), listings.end());
    // Each offset is the row's middle: with a rowHeight of 104, row 0 is at -52 and row 1 at -156,
    // and a height of 94 leaves 10 between them.
    for (size_t i = 0; i < listings.size(); ++i)
        if (RectTransform* rt = listings[i]->Object().Get<RectTransform>())
            rt->Place({0.5f, 1}, {0, -rowHeight * (float(i) + 0.5f)}, {rowWidth, rowHeight - 10});
}

void PlayerListingsMenu::SetAllHeroButtons(bool interactable) {
    for (auto& b : characterSelectButtons)
        if (b) b->interactable = interactable;
}

// Counts from zero each time, so calling it repeatedly for one change does no harm. Without a room
// the counts are 0 and the buttons are enabled.
void PlayerListingsMenu::Recount() {
    team1PlayerCount = team2PlayerCount = 0;
    // One slot more than there are heroes, so that a hero number is its own index; slot 0 is never
    // set.
    std::vector<bool> locked(size_t(mp::kHeroCount) + 1, false);
    if (const RoomState* room = Net().CurrentRoom())
        for (const NetPlayer& p : room->players) {
            int32_t team = p.Get(mp::kSelectedTeam);
            if (team == 1) ++team1PlayerCount;
            if (team == 2) ++team2PlayerCount;
            int32_t hero = p.Get(mp::kSelectedHero);
            if (mp::ValidHero(hero)) locked[size_t(hero)] = true;
        }
    // The third member of a team switches its button off for everyone, as 3 < 3 is false.
    if (Button* b = team1Button.Get()) b->interactable = team1PlayerCount < mp::kTeamPlaces;
    if (Button* b = team2Button.Get()) b->interactable = team2PlayerCount < mp::kTeamPlaces;
    // Button i stands for hero i + 1. The size test keeps a button beyond the last hero from
    // reading past the end of locked.
    for (size_t i = 0; i < characterSelectButtons.size(); ++i)
        if (Button* b = characterSelectButtons[i].Get()) b->interactable = !(i + 1 < locked.size() && locked[i + 1]);
    auto count = [](int n) { return std::to_string(n) + "/" + std::to_string(mp::kTeamPlaces); };
    if (Text* t = team1CountText.Get()) t->SetText(count(team1PlayerCount));
    if (Text* t = team2CountText.Get()) t->SetText(count(team2PlayerCount));
}

void PlayerListingsMenu::OnClick_SelectHero(int heroID) {
    if (ready || !mp::ValidHero(heroID)) return;
    selectedHero = heroID;
    if (Button* b = readyButton.Get()) b->interactable = true;
}

void PlayerListingsMenu::OnClick_ReadyUp() {
    if (ready || selectedHero == 0) return;
    SetReadyUp(true);
    // Kept separately because the report of this same publish clears selectedHero; Tick then draws
    // the frame from lockedHero.
    lockedHero = selectedHero;
    myCustomProperties[mp::kSelectedHero] = selectedHero;
    Publish();
    // Sends `ready` as its second argument, so SetReadyUp(true) has to come before it. The id is
    // compared with the sender on arrival.
    Net().RemoteCallAll(mp::kReadyCall, {PlayerArg{Net().LocalId()}, ready});
}

void PlayerListingsMenu::ChangeTeam(int team) {
    if (team == myTeam || !mp::ValidTeam(team)) return;
    // The old team must be copied before it is overwritten: going from 1 to 2 publishes
    // SelectedTeam 2 and ChangedTeamFrom 1.
    if (myCustomProperties.count(mp::kSelectedTeam))
        myCustomProperties[mp::kChangedTeamFrom] = myCustomProperties[mp::kSelectedTeam];
    // Set without waiting for the service; OnRequestRefused takes it back if the change is turned
    // down.
    myTeam = team;
    myCustomProperties[mp::kSelectedTeam] = team;
    Publish();
}

void PlayerListingsMenu::OnClick_StartGame() {
    NetService& net = Net();
    if (!net.IsMasterClient()) return;
    // The master's own row is not required to be ready, so a master alone in the room can start.
    // The test is the one Tick uses for the button, made again at the press.
    for (auto& row : listings)
        if (row && row->Player != net.LocalId() && !row->ready) return;
    // Closed and hidden before the load, so that nobody new joins while the match starts.
    net.SetRoomOpen(false);
    net.SetRoomVisible(false);
    net.LoadLevel(mp::kMatchScene);
}

void PlayerListingsMenu::Tick(float) {
    int shown = ready ? lockedHero : selectedHero;
    // Comparing with ActiveSelf first means SetActive runs only on a change, not each frame. If 3
    // is shown, element 2 is on; 0 matches no element and turns the frames off.
    for (size_t i = 0; i < heroMarks.size(); ++i)
        if (GameObject* mark = heroMarks[i].Get(); mark && mark->ActiveSelf() != (int(i) + 1 == shown))
            mark->SetActive(int(i) + 1 == shown);
    NetService& net = Net();
    Button* start = startButton.Get();
    if (!start) return;
    bool master = net.IsMasterClient();
    if (start->Object().ActiveSelf() != master) start->Object().SetActive(master);
    bool everyoneReady = true;
    for (auto& row : listings)
        if (row && row->Player != net.LocalId() && !row->ready) everyoneReady = false;
    start->interactable = everyoneReady;
}

// The service stamps the sender; a call naming anybody else changes nothing.
void PlayerListingsMenu::RPC_ChangeReadyState(PlayerId sender, PlayerId player, bool state) {
    if (player != sender) return;
    if (PlayerListing* row = Row(sender)) row->SetReady(state);
}

void PlayerListingsMenu::OnRemoteCall(const std::string& name, const NetPlayer& sender,
                                      const std::vector<NetArg>& args) {
    if (name != mp::kReadyCall || args.size() != 2) return;
    // std::get_if gives nullptr for another type, so a call with the wrong kinds of argument is
    // dropped.
    const PlayerArg* player = std::get_if<PlayerArg>(&args[0]);
    const bool* state = std::get_if<bool>(&args[1]);
    if (player && state) RPC_ChangeReadyState(sender.id, player->id, *state);
}

void PlayerListingsMenu::OnJoinedRoom() {
    ListEveryMember();
}

void PlayerListingsMenu::OnPlayerEnteredRoom(const NetPlayer& newPlayer) {
    AddPlayerListing(newPlayer);
}

void PlayerListingsMenu::OnPlayerLeftRoom(const NetPlayer& otherPlayer) {
    auto it = std::find_if(listings.begin(), listings.end(),
                           [&](const Handle<PlayerListing>& l) { return l && l->Player == otherPlayer.id; });
    if (it == listings.end()) return;
    // The object is reached through the iterator, which the erase below makes invalid, so the
    // order matters.
    GetScene().Destroy((*it)->Object());
    listings.erase(it);
    Recount();  // its place and hero are free again, whatever it published before it went
    Arrange();
}

void PlayerListingsMenu::OnMasterClientSwitched(const NetPlayer&) {
    // A new master does not take the room over: each client that gets this leaves through the
    // wired callback, if one is set.
    SetAllHeroButtons(true);
    if (leaveRoom) leaveRoom();
}

void PlayerListingsMenu::OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) {
    if (changed.count(mp::kSelectedHero)) {
        int32_t v = target.Get(mp::kSelectedHero);
        // A hero locked by someone else must be picked again; after this player's own lock this
        // clears the unlocked pick.
        if (mp::ValidHero(v) && selectedHero == v) {
            selectedHero = 0;
            if (Button* b = readyButton.Get()) b->interactable = false;
        }
    }
    // 0 is accepted so that a cleared team can be chosen again; ChangeTeam ignores a press for the
    // team myTeam already names.
    if (target.isLocal && changed.count(mp::kSelectedTeam)) {
        int32_t team = target.Get(mp::kSelectedTeam);
        if (team == 0 || mp::ValidTeam(team)) myTeam = team;
    }
    Recount();
}

void PlayerListingsMenu::OnRequestRefused(int request, int, const std::string&) {
    if (request != net::TypeNumber<net::SetProperties>()) return;
    // The service kept the table it had: take the team back from it.
    const NetPlayer& me = Net().LocalPlayer();
    // If the service still has team 1 after refusing 2, the local table returns to 1; a key it
    // does not hold is erased. Otherwise the next Publish would send the refused value again.
    for (const char* key : {mp::kSelectedTeam, mp::kChangedTeamFrom}) {
        if (me.Has(key))
            myCustomProperties[key] = me.Get(key);
        else
            myCustomProperties.erase(key);
    }
    myTeam = me.Get(mp::kSelectedTeam);
    Recount();
}

}  // namespace hf
