/*
 * Keeps one row per room name in step with the service's list updates and joins a room by that
 * name when its row is pressed. Updates are applied as changes: a room that is not mentioned keeps
 * its row, and a removal arrives as a flag. Arrange then restacks what is left. A successful join
 * empties the list, while a failed one shows a localized line.
 */
#include "multiplayer/room_listings_menu.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "platform/net/net_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

void RoomListing::SetRoomInfo(const hf::RoomInfo& info) {
    RoomInfo = info;
    // Places come first, then the name: a room called Den for 6 players reads "6,Den".
    if (Text* t = text.Get()) t->SetText(std::to_string(info.maxPlayers) + "," + info.name);
}

void RoomListing::OnClick_Button() {
    Net().JoinRoom(RoomInfo.name);
}

void RoomListingsMenu::OnEnable() {
    Net().AddCallbacks(this);
}

void RoomListingsMenu::OnDisable() {
    Net().RemoveCallbacks(this);
}

void RoomListingsMenu::ShowFailure(const char* line) {
    if (LocalizedText* t = failureText.Get()) {
        // The last successful join may have switched this object off.
        t->Object().SetActive(true);
        t->SetLine(line);
    }
}

void RoomListingsMenu::OnRoomListUpdate(const std::vector<hf::RoomInfo>& rooms) {
    GameObject* parent = content.Get();
    for (const hf::RoomInfo& info : rooms) {
        auto row = std::find_if(listings.begin(), listings.end(),
                                [&](const Handle<RoomListing>& l) { return l && l->RoomInfo.name == info.name; });
        if (info.removedFromList) {
            if (row == listings.end()) continue;
            if (RoomListing* l = row->Get()) GetScene().Destroy(l->Object());
            // Dropped at once, so a later entry with the same name in this update gets a new row.
            listings.erase(row);
            continue;
        }
        // Without a content object no rows are made, but removals are still carried out.
        if (row != listings.end() || !parent) continue;  // an existing row is not refreshed
        GameObject* made = GetScene().Instantiate(roomListing, {}, {}, parent);
        RoomListing* listing = made ? made->Get<RoomListing>() : nullptr;
        if (!listing) continue;
        listing->SetRoomInfo(info);
        listings.emplace_back(listing);
    }
    Arrange();
}

// Rows stack from the top of the list, in the order they came.
void RoomListingsMenu::Arrange() {
    listings.erase(std::remove_if(listings.begin(), listings.end(), [](auto& h) { return !h; }), listings.end());
    // With a rowHeight of 96 the offsets are -48, -144, -240, and a height of 88 leaves 8 between
    // rows.
    for (size_t i = 0; i < listings.size(); ++i)
        if (RectTransform* rt = listings[i]->Object().Get<RectTransform>())
            rt->Place({0.5f, 1}, {0, -rowHeight * (float(i) + 0.5f)}, {rowWidth, rowHeight - 8});
    if (GameObject* hint = emptyHint.Get()) hint->SetActive(listings.empty());
}

void RoomListingsMenu::OnJoinedRoom() {
    if (LocalizedText* t = failureText.Get()) t->Object().SetActive(false);
    if (showCurrentRoom) showCurrentRoom();
    // Goes through the content's children, not the handles, so objects that have no entry in
    // listings are removed too. The next list update starts from an empty list.
    if (GameObject* parent = content.Get())
        for (GameObject* child : parent->transform.Children()) GetScene().Destroy(*child);
    listings.clear();
    if (GameObject* hint = emptyHint.Get()) hint->SetActive(true);
}

void RoomListingsMenu::OnJoinRoomFailed(int code, const std::string& message) {
    Log::Info("Joining the room failed... ", message);
    using net::RefusalCode;
    // A code without a case of its own gets the general line "13".
    switch (RefusalCode(code)) {
        case RefusalCode::RoomFull:
            return ShowFailure("10");
        case RefusalCode::RoomClosed:
            return ShowFailure("11");
        case RefusalCode::NoSuchRoom:
            return ShowFailure("12");
        default:
            return ShowFailure("13");
    }
}

}  // namespace hf
