/*
 * Lays out a level's display on one canvas and hands the changing parts to the components that
 * update them. The builders create boxes, pictures and labels, and several store references to
 * them in a component such as StatBar, ItemSlotScript or BuffTextController. BuildLevelHud runs
 * them in turn, gives the kill counter to the run's record and ties the song label to the music.
 * Positions count from an anchor, so a negative y lies below the top edge.
 */
#include "scenes/level/level_hud.h"

#include <string>

#include "hero/buff_text_controller.h"
#include "hero/stat_bar.h"
#include "platform/core/game_object.h"
#include "platform/core/tuning.h"
#include "platform/i18n/localized_text.h"
#include "progression/general_stats_controller.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/song_title.h"
#include "scenes/run/pause_screen.h"
#include "scenes/ui_kit.h"
#include "sound/music_controller.h"

namespace hf {

namespace {

// kSlotGap is the step from one slot to the next, not the space between them: 84 less the 76 of
// the slot leaves 8 units free.
constexpr float kSlot = 76, kSlotGap = 84;

void BuildXpBar(GameObject& canvas) {
    // Across the window, 20 units in from its sides.
    GameObject& bar = ui::Box(canvas, "XpBar", {0.5f, 1}, {0, -26}, {1880, 36});
    RectTransform& barRect = *bar.Get<RectTransform>();
    // Stretched anchors take the place of the fixed width, and the offsets then count from the
    // window's edges. The height is 44 - 8 = 36 units, and a canvas 1920 wide gives a bar of 1880.
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.offsetMin = {20, -44};
    barRect.offsetMax = {-20, -8};
    ui::KeepSafe(bar);
    Image& frame = bar.Add<Image>("ui/bar_frame");
    frame.sliceBorder = 3;
    frame.slicePixelSize = 4;
    Image& fill = ui::Picture(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {1856, 20}, "ui/bar_fill_xp");
    // Stretched as well, so the fill follows the bar when the window is wider or narrower. The
    // insets leave 36 - 16 = 20 units of height and, in a bar of 1880, 1856 of width.
    fill.Object().Get<RectTransform>()->Stretch(0);
    fill.Object().Get<RectTransform>()->offsetMin = {12, 8};
    fill.Object().Get<RectTransform>()->offsetMax = {-12, -8};
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    bar.Add<StatBar>().slider = &fill;
    Text& lv = ui::Label(bar, "LevelNumber", {1, 0.5f}, {-70, 0}, {140, 40}, "Lv.1", 30, TextAlign::Right);
    (void)lv;
}

// A row of six slot frames; the icons appear as weapons or items are gained.
void BuildSlots(GameObject& canvas, const char* name, float y, std::array<Handle<Image>, 6>& images) {
    // Object names count from 1 and the array from 0: "WeaponSlot3" is images[2], with its x at 40
    // + 38 + 2 * 84 = 246.
    for (int i = 0; i < 6; ++i) {
        std::string frameName = std::string(name) + std::to_string(i + 1);
        Image& frame = ui::Picture(canvas, frameName.c_str(), {0, 1}, {40 + kSlot / 2 + i * kSlotGap, y},
                                   {kSlot, kSlot}, "ui/slot_frame");
        ui::KeepSafe(frame.Object());
        Image& icon = ui::Picture(frame.Object(), "Icon", {0.5f, 0.5f}, {0, 0}, {kSlot - 20, kSlot - 20}, "");
        icon.Object().SetActive(false);
        images[size_t(i)] = &icon;
    }
}

void BuildStatsPanel(GameObject& parent) {
    GameObject& panel = ui::Box(parent, "StatsPanel", {0.5f, 0.5f}, {-520, -40}, {560, 720});
    Image& bg = panel.Add<Image>("ui/panel");
    bg.sliceBorder = 6;
    bg.slicePixelSize = 4;
    Text& title = ui::Label(panel, "Title", {0.5f, 1}, {0, -50}, {500, 60}, "", 40);
    // The title's text id follows the ids 0 to 11 that the rows below take from the same table, so
    // a thirteenth row would clash with it.
    panel.Find("Title")->Add<LocalizedText>("stats", "12");
    (void)title;
    auto& stats = panel.Add<GeneralStatsController>();
    for (int i = 0; i < 12; ++i) {
        // Row 0 lies at -110 and row 11 at -110 - 550 = -660, which still fits the panel's height
        // of 720.
        float y = -110 - i * 50.0f;
        std::string row = "Row" + std::to_string(i);
        Text& label = ui::Label(panel, row.c_str(), {0, 1}, {210, y}, {360, 46}, "", 28, TextAlign::Left);
        label.Object().Add<LocalizedText>("stats", std::to_string(i));
        std::string value = "Value" + std::to_string(i);
        Text& number = ui::Label(panel, value.c_str(), {1, 1}, {-90, y}, {140, 46}, "%0", 28, TextAlign::Right);
        number.color = Color::Bytes(255, 220, 120);
        // One index ties the row's text id, its number label and its place in statTMPs together;
        // reordering one of them alone would show values beside the wrong names.
        stats.statTMPs[size_t(i)] = &number;
    }
}

// Minutes and seconds either side of the colon; the spawner writes them.
void BuildRunClock(GameObject& canvas) {
    // The clock has to exist before BuildSpawner runs, because the spawner writes to it.
    Text& colon = ui::Label(canvas, "RunClock", {0.5f, 1}, {0, -100}, {300, 70}, ":", 52);
    ui::KeepSafe(colon.Object());
    ui::Label(colon.Object(), "Minutes", {0.5f, 0.5f}, {-50, 0}, {90, 70}, "00", 52, TextAlign::Right);
    ui::Label(colon.Object(), "Seconds", {0.5f, 0.5f}, {50, 0}, {90, 70}, "00", 52, TextAlign::Left);
}

// Where the six buff lines stand: under the item slots on the left, where the player looks for
// what the hero carries, in canvas units from the top-left corner.
struct BuffLineLayout {
    float x = 250, top = -262, gap = 38, width = 420, fontSize = 30;
};

// Each default is passed as its own fallback, so the file may set just some of the keys. The top
// is limited to zero or less because y falls from the canvas's upper edge.
BuffLineLayout ReadBuffLineLayout(const Tuning& t) {
    BuffLineLayout l;
    l.x = t.Float("buffLines.x", l.x, {0, 1920});
    l.top = t.Float("buffLines.top", l.top, {-1080, 0});
    l.gap = t.Float("buffLines.gap", l.gap, {8, 200});
    l.width = t.Float("buffLines.width", l.width, {40, 1920});
    l.fontSize = t.Float("buffLines.fontSize", l.fontSize, {8, 96});
    return l;
}

// The lines are hidden until a shrine, a potion or a cloak takes one.
void BuildBuffLines(GameObject& canvas) {
    const BuffLineLayout layout = ReadBuffLineLayout(Tuning::Load("data/shrines.toml"));
    auto& lines = canvas.Add<BuffTextController>();
    lines.anchor = {0, 1};
    lines.xPosition = layout.x;
    for (int i = 0; i < BuffTextController::kLines; ++i) {
        const float y = layout.top - layout.gap * float(i);
        // The height is stored as well as used for the label, so the controller knows the place of
        // each line. With the defaults the third line lies at -262 - 2 * 38 = -338.
        lines.yPositions[size_t(i)] = y;
        std::string name = "BuffLine" + std::to_string(i + 1);
        Text& text = ui::Label(canvas, name.c_str(), lines.anchor, {layout.x, y}, {layout.width, layout.fontSize + 8},
                               "", layout.fontSize, TextAlign::Left);
        text.Object().Add<LocalizedText>("buffs", "0");
        text.Object().SetActive(false);
        lines.textObjets[size_t(i)] = &text.Object();
    }
}

void BuildJoystick(GameObject& canvas) {
    // The stick's zone is the lower left of the screen; the base comes to the thumb.
    GameObject& zone = ui::Box(canvas, "Joystick", {0, 0}, {480, 360}, {960, 720});
    // The box is centred on (480, 360), so the zone reaches from the screen's corner to x 960 and
    // y 720.
    ui::KeepSafe(zone);
    ui::MovementStick(zone);
}

}  // namespace

// The music may be null: the song label is then still made, but it gets no SongTitle and stays
// empty.
void BuildLevelHud(Scene& scene, LevelUpUpgradeScript& record, MusicController* music) {
    GameObject& canvas = ui::ScreenCanvas(scene, "HUD", 10);
    BuildXpBar(canvas);

    auto& slots = canvas.Add<ItemSlotScript>();
    BuildSlots(canvas, "WeaponSlot", -100, slots.weaponImages);
    BuildSlots(canvas, "ItemSlot", -100 - kSlotGap, slots.itemImages);
    // Indexes start at 0 and picture names at 1, so index 0 leads to "icons/weapon/1" and index 12
    // to "icons/weapon/13".
    for (int i = 0; i < 13; ++i) {
        slots.weaponSprites[size_t(i)] = "icons/weapon/" + std::to_string(i + 1);
        slots.itemSprites[size_t(i)] = "icons/item/" + std::to_string(i + 1);
    }

    ui::KeepSafe(ui::Picture(canvas, "KillIcon", {1, 1}, {-230, -100}, {56, 56}, "ui/skull_icon").Object());
    Text& kills = ui::Label(canvas, "KillCount", {1, 1}, {-110, -100}, {160, 60}, "0", 40, TextAlign::Left);
    ui::KeepSafe(kills.Object());
    record.enemyDeathCounterText = &kills;

    BuildRunClock(canvas);
    Text& song = ui::Label(canvas, "SongName", {0.5f, 0}, {0, 34}, {900, 44}, "", 26);
    song.color = Color(1, 1, 1, 0.75f);
    ui::KeepSafe(song.Object());
    if (music) song.Object().Add<SongTitle>().music = music;

    BuildBuffLines(canvas);
    BuildJoystick(canvas);
    // Last, so the pause screen lies over everything else.
    BuildStatsPanel(BuildPauseScreen(canvas));
}

}  // namespace hf
