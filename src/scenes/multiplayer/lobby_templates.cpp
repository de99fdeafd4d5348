// The lobby's rows: one open room in the room list, one member in the roster.
#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listing.h"
#include "multiplayer/room_listings_menu.h"
#include "multiplayer/rooms_canvases.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "scenes/multiplayer/mp_layers.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Fills a bare root, which is why the RectTransform is added here first. Each row gets the same
// place, 4 units below its parent's top, so spacing several rows is left to the list that creates
// them.
void BuildRoomListing(GameObject& root) {
    root.Add<RectTransform>().Place({0.5f, 1}, {0, -48}, {860, 88});
    Image& back = root.Add<Image>("ui/button");
    back.sliceBorder = 4;
    back.slicePixelSize = 5;
    auto& listing = root.Add<RoomListing>();
    Text& label = ui::Label(root, "Label", {0, 0.5f}, {330, 4}, {600, 80}, "", 36, TextAlign::Left);
    label.color = Color::Bytes(52, 30, 12);
    label.outlineWidth = 0;
    listing.text = &label;
    Text& join = ui::Caption(root, "Join", {1, 0.5f}, {-110, 4}, {200, 80}, "lobby", "28", 34);
    join.color = Color::Bytes(52, 30, 12);
    join.outlineWidth = 0;
    // The button is on the root, so the whole row can be pressed, and the Join caption is only a
    // hint.
    Button& b = root.Add<Button>();
    b.targetGraphic = &back;
    b.onClick.AddListener(ui::Call(listing, [](RoomListing& l) { l.OnClick_Button(); }));
}

// The roster row starts as a member with no name, no hero and no ready mark; the PlayerListing
// holds the parts it needs to fill these in.
void BuildPlayerListing(GameObject& root) {
    root.Add<RectTransform>().Place({0.5f, 1}, {0, -52}, {760, 94});
    auto& listing = root.Add<PlayerListing>();
    Image& back = root.Add<Image>("", Color::Bytes(255, 255, 255, 255));
    listing.backgroundImage = &back;
    // Smaller than the background by 12 each way, so a 6-unit rim keeps the full background colour
    // while the middle is darkened.
    ui::Picture(root, "Shade", {0.5f, 0.5f}, {0, 0}, {748, 82}, "", Color(0.05f, 0.03f, 0.08f, 0.55f));
    ui::Slot(root, "HeroFrame", {0, 0.5f}, {56, 0}, {84, 84});
    Image& hero = ui::Picture(root, "Hero", {0, 0.5f}, {56, 4}, {60, 72}, "mp/no_hero");
    listing.heroImage = &hero;
    // Index 0 is the picture for no hero chosen, so the first hero in the table gets index 1 and
    // the rest follow in table order.
    listing.heroSprites = {"mp/no_hero"};
    for (const mp::MpHero& h : mp::kMpHeroes) listing.heroSprites.push_back(std::string(h.sprite) + "/idle");
    Text& name = ui::Label(root, "Nickname", {0, 0.5f}, {370, 2}, {500, 80}, "", 36, TextAlign::Left);
    listing.text = &name;
    Text& mark = ui::Label(root, "Ready", {1, 0.5f}, {-60, 2}, {90, 80}, "✓", 56);
    mark.color = Color::Bytes(120, 240, 130);
    listing.readyMark = &mark.Object();
    mark.Object().SetActive(false);
}

}  // namespace

// Rows are created later by these names, so this has to run before a lobby list asks for one.
void RegisterLobbyTemplates(Engine& engine) {
    engine.templates.Register("Lobby/RoomListing", BuildRoomListing);
    engine.templates.Register("Lobby/PlayerListing", BuildPlayerListing);
}

}  // namespace hf
