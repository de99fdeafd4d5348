/*
 * Builds the pause button and the pause menu under the given canvas and connects both to one
 * PauseMenuController added to that canvas. The button calls PauseGame; the menu's continue button
 * and the focus group's back action both call ResumeGame. The controller gets pointers to the menu
 * and the two controls, and the caller gets the still empty panel to fill.
 */
#include "scenes/run/pause_screen.h"

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "run_end/end_game_controller.h"
#include "run_end/pause_menu_controller.h"
#include "scenes/ui_kit.h"

namespace hf {

GameObject& BuildPauseScreen(GameObject& canvas) {
    auto& pause = canvas.Add<PauseMenuController>();

    Image& pauseIcon = ui::Picture(canvas, "PauseButton", {1, 1}, {-80, -190}, {96, 96}, "ui/pause");
    auto& pauseButton = pauseIcon.Object().Add<Button>();
    pauseButton.pressOnPauseKey = true;  // Esc and a gamepad's Start
    pauseButton.onClick.AddListener([&pause] { pause.PauseGame(); });

    GameObject& menu = ui::Box(canvas, "PauseMenu", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    menu.Get<RectTransform>()->Stretch();
    menu.Add<Image>("", Color(0.02f, 0.02f, 0.05f, 0.6f));
    GameObject& panel = ui::Box(menu, "Panel", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    panel.Get<RectTransform>()->Stretch();

    Image& continueFrame = ui::Picture(menu, "ContinueButton", {0.5f, 0.5f}, {260, -40}, {320, 140}, "ui/button");
    continueFrame.sliceBorder = 4;
    continueFrame.slicePixelSize = 4;
    ui::Label(continueFrame.Object(), "Label", {0.5f, 0.5f}, {0, 4}, {320, 140}, "\u25B6", 80);
    Button& resume = continueFrame.Object().Add<Button>();
    resume.pressOnPauseKey = true;  // the key that paused resumes
    resume.onClick.AddListener([&pause] { pause.ResumeGame(); });

    // Ends the run as a defeat would, through the tally, so the gold found so far is kept.
    ui::TextButton(
        menu, "LeaveRunButton", {0.5f, 0.5f}, {260, -210}, {460, 104}, "exits", "1",
        [] {
            // Instance is looked up at the click and not while building, so this menu can be built
            // before an EndGameController exists; without one the press does nothing.
            if (EndGameController::Instance) EndGameController::Instance->LeaveRun();
        },
        Color::Bytes(160, 156, 170));

    auto& focus = menu.Add<FocusGroup>();
    focus.first = &resume;
    focus.onBack = [&pause] { pause.ResumeGame(); };

    pause.pauseMenu = &menu;
    pause.pauseButton = &pauseIcon.Object();
    pause.continueButton = &continueFrame.Object();
    // Hidden only after everything is wired. Its continue button answers the same key as the pause
    // button, so the menu must not start out active.
    menu.SetActive(false);
    return panel;
}

}  // namespace hf
