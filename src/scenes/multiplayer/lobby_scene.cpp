// The lobby: the meadow behind two panels that take turns, create-or-join (room name, create,
// the open rooms) and the current room (the roster, teams, heroes, Lock Hero, start, leave).
#include "scenes/multiplayer/lobby_scene.h"

#include <string>

#include "multiplayer/game_settings.h"
#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listings_menu.h"
#include "multiplayer/room_listings_menu.h"
#include "multiplayer/rooms_canvases.h"
#include "multiplayer/singleton_references.h"
#include "multiplayer/team_colors.h"
#include "multiplayer/test_connect.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "platform/net/net_service.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "scenes/backdrop.h"
#include "scenes/ui_kit.h"

namespace hf {

using ui::Call;
using ui::Caption;
using ui::MenuButton;
using ui::Panel;

// Serves both the lobby's back button and the match's leave button. The room is left before the
// scene changes, so the player does not stay a member while in the menu; without a room only the
// scene is loaded.
void BackToMenu() {
    NetService& net = Net();
    if (net.InRoom()) net.LeaveRoom();
    Engine::Get().LoadScene(mp::kMenuScene);
}

namespace {

void Backdrop(Scene& s) {
    MainCamera(s, 7.5f);
    Meadow(s, 40, 40, 11);
}

// Starts from an ordinary menu button and then overrides its look. Clearing the sprite leaves a
// plain rectangle in the tint, and the label, found by its child name, turns white with an outline
// to stand out from that colour.
Button& ColouredButton(GameObject& parent, const char* name, Vec2 pos, Vec2 size, const char* line, Color tint) {
    Button& b = MenuButton(parent, name, {0.5f, 1}, pos, size, line, 40, "lobby");
    // A flat face in the team's own colour, so the two teams read apart at a glance.
    if (Image* face = b.Object().Get<Image>()) face->sprite.clear(), face->color = tint;
    if (GameObject* label = b.Object().Child("Label")) label->Get<Text>()->color = Color::White();
    if (GameObject* label = b.Object().Child("Label")) label->Get<Text>()->outlineWidth = 3;
    return b;
}

// Everything is placed under the canvas component's own object, so switching that object off hides
// both halves together. The create panel ends at -170 and the room list starts at -50, measured
// from the middle.
void BuildCreateOrJoin(GameObject& canvas, CreateOrJoinRoomCanvas& panel) {
    GameObject& root = panel.Object();
    (void)canvas;
    Image& create = Panel(root, "CreatePanel", {0.5f, 0.5f}, {-520, -40}, {700, 560});
    Caption(create.Object(), "Title", {0.5f, 1}, {0, -60}, {640, 70}, "lobby", "5", 44).color = ui::kGold;
    Caption(create.Object(), "Hint", {0.5f, 1}, {0, -140}, {620, 90}, "lobby", "21", 28).bold = false;

    GameObject& fieldObj = ui::Box(create.Object(), "RoomName", {0.5f, 1}, {0, -260}, {600, 100});
    fieldObj.Add<Image>("", Color::Bytes(250, 246, 236));
    // The typed text and the placeholder fill the same rectangle, and the input field is given
    // both. The typed text starts empty, while the placeholder's words come from the lobby table.
    Text& fieldText = ui::Label(fieldObj, "Text", {0.5f, 0.5f}, {0, 0}, {560, 90}, "", 40, TextAlign::Left);
    fieldText.color = Color::Bytes(20, 20, 30);
    fieldText.outlineWidth = 0;
    fieldText.bold = false;
    Text& placeholder =
        Caption(fieldObj, "Placeholder", {0.5f, 0.5f}, {0, 0}, {560, 90}, "lobby", "6", 36, TextAlign::Left);
    placeholder.color = Color::Bytes(120, 120, 130);
    placeholder.outlineWidth = 0;
    placeholder.bold = false;
    auto& field = fieldObj.Add<InputField>();
    field.textComponent = &fieldText;
    field.placeholder = &placeholder;
    // Limits a typed room name to 20 characters.
    field.characterLimit = 20;

    // The creator holds the input field itself, so the button's listener needs no argument and the
    // name can be read at the moment of the press.
    auto& creator = create.Object().Add<CreateRoomMenu>();
    creator.roomName = &field;
    Button& go = MenuButton(create.Object(), "CreateButton", {0.5f, 1}, {0, -400}, {400, 110}, "7", 44, "lobby");
    go.onClick.AddListener(Call(creator, [](CreateRoomMenu& m) { m.OnClick_CreateRoom(); }));
    panel.createRoomMenu = &creator;

    Image& rooms = Panel(root, "RoomsPanel", {0.5f, 0.5f}, {420, -40}, {940, 760});
    Caption(rooms.Object(), "Title", {0.5f, 1}, {0, -60}, {880, 70}, "lobby", "8", 44).color = ui::kGold;
    Text& empty = Caption(rooms.Object(), "Empty", {0.5f, 0.5f}, {0, 0}, {800, 80}, "lobby", "9", 30);
    empty.color = ui::kDim;
    // The rows' area runs from 110 to 670 below the panel's top. The title ends at 95 and the
    // failure line begins at 680, so the rows overlap neither while they stay inside it.
    GameObject& content = ui::Box(rooms.Object(), "Content", {0.5f, 1}, {0, -390}, {880, 560});
    auto& list = rooms.Object().Add<RoomListingsMenu>();
    list.content = &content;
    // Passed as an object, since the hint is shown or hidden as a whole and its wording stays the
    // same.
    list.emptyHint = &empty.Object();
    Text& failure = Caption(rooms.Object(), "Failure", {0.5f, 0}, {0, 50}, {880, 60}, "lobby", "13", 32);
    failure.color = Color::Bytes(255, 120, 110);
    // Starts hidden. The list keeps the LocalizedText, which gives it access to both the wording
    // and the object it sits on.
    failure.Object().SetActive(false);
    list.failureText = failure.Object().Get<LocalizedText>();
    panel.roomListingsMenu = &list;
}

// One PlayerListingsMenu on the roster panel is the hub of this screen. The controls in the other
// panel call into it, and it holds pointers back to them to update their look. It is therefore
// made first, before any listener is bound to it.
void BuildCurrentRoom(GameObject& root, CurrentRoomCanvas& panel) {
    Image& roster = Panel(root, "RosterPanel", {0.5f, 0.5f}, {-480, -40}, {840, 800});
    Caption(roster.Object(), "Title", {0.5f, 1}, {0, -56}, {780, 60}, "lobby", "27", 42).color = ui::kGold;
    GameObject& content = ui::Box(roster.Object(), "Content", {0.5f, 1}, {0, -410}, {780, 640});

    auto& menuComp = roster.Object().Add<PlayerListingsMenu>();
    menuComp.content = &content;
    panel.playerListingsMenu = &menuComp;

    // Leaving is handled by a component of its own, which also holds the roster menu, so both have
    // to belong to the same room screen.
    auto& leave = roster.Object().Add<LeaveRoomMenu>();
    leave.playerListingsMenu = &menuComp;
    panel.leaveRoomMenu = &leave;

    Image& controls = Panel(root, "ControlsPanel", {0.5f, 0.5f}, {470, -40}, {880, 800});
    GameObject& c = controls.Object();
    Caption(c, "TeamTitle", {0.5f, 1}, {0, -56}, {820, 60}, "lobby", "23", 38).color = ui::kGold;
    // The number given to TeamRingColor has to match the one given to ChangeTeam below, or a
    // button would show one team's colour and join the other.
    Button& t1 = ColouredButton(c, "Team1Button", {-200, -150}, {380, 110}, "14", TeamRingColor(1));
    Button& t2 = ColouredButton(c, "Team2Button", {200, -150}, {380, 110}, "15", TeamRingColor(2));
    t1.onClick.AddListener(Call(menuComp, [](PlayerListingsMenu& m) { m.ChangeTeam(1); }));
    t2.onClick.AddListener(Call(menuComp, [](PlayerListingsMenu& m) { m.ChangeTeam(2); }));
    menuComp.team1Button = &t1;
    menuComp.team2Button = &t2;
    // The counters are children of the team buttons and sit flush with their right edge: 80 wide
    // and centred 40 inside it. The text here is only a starting value until the menu writes the
    // real count.
    Text& n1 = ui::Label(t1.Object(), "Count", {1, 0.5f}, {-40, 0}, {80, 60}, "0/3", 30);
    Text& n2 = ui::Label(t2.Object(), "Count", {1, 0.5f}, {-40, 0}, {80, 60}, "0/3", 30);
    menuComp.team1CountText = &n1;
    menuComp.team2CountText = &n2;

    Caption(c, "HeroTitle", {0.5f, 1}, {0, -260}, {820, 60}, "lobby", "24", 38).color = ui::kGold;
    for (const mp::MpHero& h : mp::kMpHeroes) {
        std::string name = "Hero" + std::to_string(h.number);
        // Cards are 150 wide on a step of 164, leaving 14 between them. Hero 1 lands at -328, hero
        // 3 at 0 and hero 5 at 328, so five cards are centred in the panel.
        float x = -328 + 164 * float(h.number - 1);
        GameObject& card = ui::Box(c, name.c_str(), {0.5f, 1}, {x, -400}, {150, 190});
        // Eight units larger than the card on each side and made before the frame, so it shows as
        // a gold rim once switched on.
        Image& mark = ui::Picture(card, "Picked", {0.5f, 0.5f}, {0, 0}, {166, 206}, "", ui::kGold);
        mark.Object().SetActive(false);
        // Marks and buttons each gain one entry per pass, so the same index in both lists means
        // the same hero. Skipping either for some hero would shift the entries after it.
        menuComp.heroMarks.emplace_back(&mark.Object());
        Image& frame = ui::Slot(card, "Frame", {0.5f, 0.5f}, {0, 0}, {150, 190});
        ui::Picture(card, "Portrait", {0.5f, 0.5f}, {0, 18}, {100, 120}, std::string(h.sprite) + "/idle");
        ui::Label(card, "Name", {0.5f, 0}, {0, 22}, {150, 36}, h.name, 24);
        Button& b = card.Add<Button>();
        b.targetGraphic = &frame;
        // The listener keeps its own copy of the number, so it does not depend on the loop
        // variable after the loop ends.
        int id = h.number;
        b.onClick.AddListener(Call(menuComp, [id](PlayerListingsMenu& m) { m.OnClick_SelectHero(id); }));
        menuComp.characterSelectButtons.emplace_back(&b);
    }

    Button& lock = MenuButton(c, "ReadyButton", {0.5f, 1}, {-200, -620}, {380, 110}, "16", 40, "lobby");
    lock.onClick.AddListener(Call(menuComp, [](PlayerListingsMenu& m) { m.OnClick_ReadyUp(); }));
    menuComp.readyButton = &lock;
    // The menu keeps the label as well as the button, so the wording can follow the ready state.
    menuComp.readyUpText = lock.Object().Child("Label")->Get<Text>();

    Button& start = ColouredButton(c, "StartButton", {200, -620}, {380, 110}, "18", Color::Bytes(90, 200, 110));
    start.onClick.AddListener(Call(menuComp, [](PlayerListingsMenu& m) { m.OnClick_StartGame(); }));
    menuComp.startButton = &start;

    // Leaves the room through LeaveRoomMenu without loading a scene here, unlike the back button
    // in the top bar, which goes to the main menu. It hangs from the panel's bottom edge, while
    // the controls above count from the top.
    Button& leaveButton = MenuButton(c, "LeaveButton", {0.5f, 0}, {0, 80}, {380, 100}, "19", 38, "lobby");
    leaveButton.onClick.AddListener(Call(leave, [](LeaveRoomMenu& m) { m.OnClick_LeaveRoom(); }));
}

}  // namespace

// Builds both room screens in full, whichever one is needed, and only then picks the one to show.
// Switching between them later needs no building, and their pointers into each other's parts are
// already set.
void BuildLobby(Scene& s) {
    Backdrop(s);
    GameObject& refs = s.CreateObject("SingletonReferences");
    refs.Add<SingletonReferences>().masterManager = &MasterManager::Game();

    GameObject& canvas = ui::ScreenCanvas(s, "Lobby", 10);
    // The first child of the canvas, so the bar and panels made later lie over it. An alpha of 120
    // out of 255 lets about half of the meadow through.
    Image& shade = ui::Picture(canvas, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, "", Color::Bytes(8, 6, 14, 120));
    shade.Object().Get<RectTransform>()->Stretch();
    GameObject& top = ui::Box(canvas, "TopBar", {0.5f, 1}, {0, -65}, {1920, 130});
    top.Add<Image>("", ui::kShade);
    Text& title = Caption(top, "Title", {0.5f, 0.5f}, {0, 14}, {800, 80}, "lobby", "4", 62);
    title.color = ui::kGold;
    title.outlineWidth = 5;
    Text& status = Caption(top, "Status", {0.5f, 0.5f}, {0, -38}, {1100, 40}, "lobby", "1", 26);
    status.bold = false;
    status.color = ui::kDim;
    Button& back = MenuButton(top, "BackButton", {0, 0.5f}, {170, 0}, {280, 96}, "20", 38, "lobby");
    back.onClick.AddListener([] { BackToMenu(); });
    Text& nick = ui::Label(top, "Nickname", {1, 0.5f}, {-260, 0}, {480, 60}, "", 30, TextAlign::Right);
    nick.color = ui::kText;

    // The status is passed as LocalizedText because it switches between table lines, the nickname
    // as plain Text because a player's name is not translated.
    auto& connect = canvas.Add<TestConnect>();
    connect.status = status.Object().Get<LocalizedText>();
    connect.nickname = &nick;

    GameObject& panels = ui::Box(canvas, "Panels", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    GameObject& createOrJoin = ui::Box(panels, "CreateOrJoin", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto& coj = createOrJoin.Add<CreateOrJoinRoomCanvas>();
    BuildCreateOrJoin(canvas, coj);
    GameObject& current = ui::Box(panels, "CurrentRoom", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto& cur = current.Add<CurrentRoomCanvas>();
    BuildCurrentRoom(current, cur);

    // Sits on the parent of the two screens, so it stays active while either of them is switched
    // off.
    auto& rooms = panels.Add<RoomsCanvases>();
    rooms.createOrJoinRoomCanvas = &coj;
    rooms.currentRoomCanvas = &cur;
    // Back from a match the room is long gone; the roster opens only once a room is joined.
    current.SetActive(Net().InRoom());
    // The exact opposite of the line above, so one screen and only one is visible at the start.
    createOrJoin.SetActive(!Net().InRoom());
}

}  // namespace hf
