// The end of a run: the fade, the revive offer and the result screen with its gold tally.
#include <string>

#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/image.h"
#include "run_end/end_game_controller.h"
#include "run_end/screen_fade.h"
#include "scenes/run/run_screens.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Builds the fade and the two end-of-run panels, and stores pointers to their changing parts in
// the EndGameController. The buttons call back into that controller through a captured reference,
// so it must outlive them. Both panels hang under one root, and root and panels all start
// inactive: showing either one means switching on the root as well as the panel.
constexpr int kTallyRows = 8;
constexpr float kRowHeight = 74;

void BuildReviveScreen(GameObject& root, EndGameController& end) {
    GameObject& screen = ui::Panel(root, "ReviveScreen", {0.5f, 0.5f}, {0, 0}, {1100, 640}, ui::kScreenFrame).Object();
    end.reviveScreen = &screen;
    ui::Line(screen, "Title", {0.5f, 1}, {0, -90}, {1000, 100}, "endgame", "1", 76, Color::Bytes(235, 87, 87));
    ui::Line(screen, "Offer", {0.5f, 1}, {0, -210}, {1000, 110}, "endgame", "2", 38);
    Button& revive = ui::TextButton(screen, "ReviveButton", {0.5f, 0}, {0, 230}, {520, 120}, "endgame", "3",
                                    [&end] { end.ReviveButton(); });
    revive.interactable = false;  // until the advert has loaded
    ui::AdvertBadge(revive.Object());
    end.reviveButton = &revive;
    ui::TextButton(
        screen, "GiveUpButton", {0.5f, 0}, {0, 90}, {360, 96}, "endgame", "4", [&end] { end.GiveUpButton(); },
        Color::Bytes(160, 156, 170));
    screen.Add<FocusGroup>().first = &revive;  // Give up while the advert has not loaded
    screen.SetActive(false);
}

// Lays out the result panel: title, tally rows and the menu button. The last row is the total and
// gets larger gold text and a stripe of its own.
void BuildFinishScreen(GameObject& root, EndGameController& end) {
    GameObject& screen = ui::Panel(root, "FinishScreen", {0.5f, 0.5f}, {0, 0}, {1240, 1010}, ui::kScreenFrame).Object();
    end.finishScreen = &screen;
    LocalizedText& title =
        ui::Line(screen, "LevelCompleted", {0.5f, 1}, {0, -80}, {1100, 100}, "endgame", "14", 76, ui::kGold);
    end.levelCompletedText = &title;

    // Boxes are placed by their centre, so half the height is taken off to pin the top edge at
    // -172, under the title. With 8 rows of 74 the box is 592 high and its centre lies at -468.
    GameObject& stats = ui::Box(screen, "GoldStats", {0.5f, 1}, {0, -172 - kTallyRows * kRowHeight / 2},
                                {1040, kTallyRows * kRowHeight});
    end.goldStatsScreen = &stats;
    // Rows are appended to this list below, whereas the amounts are stored by index. Clearing
    // first keeps the two in step if the screen is built again.
    end.goldStatTexts.clear();
    for (int i = 0; i < kTallyRows; ++i) {
        const bool total = i == kTallyRows - 1;
        // Centre of the row, measured down from the top of the box: row 0 lies at -37 and row 1 at
        // -111. The total drops 14 further, to -569, which sets it apart from the rows above.
        const float y = -kRowHeight / 2 - i * kRowHeight - (total ? 14 : 0);
        GameObject& row = ui::Box(stats, ("Row" + std::to_string(i)).c_str(), {0.5f, 1}, {0, y}, {1040, kRowHeight});
        // Even rows are striped; the total is row 7, an odd one, so it has to be named separately.
        if (i % 2 == 0 || total) {
            Image& stripe = row.Add<Image>("", total ? Color(1, 0.84f, 0.4f, 0.18f) : Color(1, 1, 1, 0.05f));
            stripe.raycastTarget = false;
        }
        // The captions are consecutive lines of the "endgame" table, 20 for the first row to 27
        // for the total. Another row needs another line there.
        ui::Line(row, "Label", {0, 0.5f}, {300, 0}, {560, kRowHeight}, "endgame", std::to_string(20 + i),
                 total ? 40.f : 34.f, total ? ui::kGold : ui::kDim, TextAlign::Left);
        ui::Picture(row, "Coin", {1, 0.5f}, {-30, 0}, {40, 40}, "icons/gold").raycastTarget = false;
        // The right edge falls 64 from the row's end and the coin begins at 50, so right-aligned
        // amounts line up with a gap of 14 before it.
        Text& amount = ui::Label(row, "Amount", {1, 0.5f}, {-294, 0}, {460, kRowHeight}, "", total ? 42.f : 36.f,
                                 TextAlign::Right);
        amount.color = total ? ui::kGold : ui::kText;
        // The controller's array must have room for kTallyRows entries.
        end.goldAmountTexts[size_t(i)] = &amount;
        end.goldStatTexts.push_back(&row);
    }
    Button& menu = ui::TextButton(screen, "MainMenuButton", {0.5f, 0}, {0, 90}, {520, 116}, "endgame", "5",
                                  [&end] { end.TurnToMenuButton(1); });
    screen.Add<FocusGroup>().first = &menu;
    screen.SetActive(false);
}

}  // namespace

// The picture begins fully transparent and is stretched over the canvas, so the screen stays
// visible until the fade raises its opacity.
void BuildFade(GameObject& canvas, EndGameController& end) {
    ScreenFade& fade = canvas.Add<ScreenFade>();
    Image& black = ui::Picture(canvas, "DeathScreen", {0.5f, 0.5f}, {0, 0}, {1920, 1080}, "", Color(0, 0, 0, 0));
    black.Object().Get<RectTransform>()->Stretch();
    fade.image = &black;
    end.deathScreen = &fade;
}

void BuildEndScreens(GameObject& canvas, EndGameController& end) {
    GameObject& root = ui::Box(canvas, "EndGameScreen", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    root.Get<RectTransform>()->Stretch();
    end.endGameScreen = &root;
    BuildReviveScreen(root, end);
    BuildFinishScreen(root, end);
    // Switched off last, once both panels are in place and linked.
    root.SetActive(false);
}

}  // namespace hf
