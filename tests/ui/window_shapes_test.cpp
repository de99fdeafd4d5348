// The game's own screens at the window shapes players have: a wide phone, 4:3, upright. Covers
// reach every edge of the window, controls and panels lie wholly inside it, and the panels and
// controls of one screen do not overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace hf {
namespace {

// Builds a headless game, loads a scene once, runs one frame and then only changes the screen
// size, so rectangles must follow Screen::SetSize without another frame. Widgets are looked up by
// scene path and turned into canvas rectangles, which are compared with the current canvas size
// and with each other. Both tests go through all four shapes, and the trace names the shape in
// which a check failed.
const Vec2 kShapes[] = {{1920, 1080}, {2400, 1080}, {800, 600}, {1080, 1920}};

bool Inside(const Rect& r, const Rect& outer) {
    return r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.w <= outer.x + outer.w + 0.5f &&
           r.y + r.h <= outer.y + outer.h + 0.5f;
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f && b.y < a.y + a.h - 0.5f;
}

class WindowShapes : public ::testing::Test {
protected:
    WindowShapes() {
        Log::SetQuiet(true);
        Options options;
        options.headless = true;
        std::string error;
        EXPECT_TRUE(InstallHeadless(engine, options, &error)) << error;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
    }
    // Screen size and log quietness are not held by the fixture's engine, so they are put back for
    // the tests that follow.
    ~WindowShapes() override {
        Screen::SetSize({1280, 720});
        Log::SetQuiet(false);
    }
    Rect RectOf(const std::string& path) {
        GameObject* o = engine.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        // A missing path is reported by name, and a default Rect lets the remaining paths still be
        // checked.
        return o ? CanvasRectOf(*o) : Rect{};
    }
    // Every rectangle inside the window and none over another.
    void Separate(const std::vector<std::string>& paths) {
        Vec2 size = Canvas::ScreenCanvasSize();
        const Rect window{0, 0, size.x, size.y};
        for (size_t i = 0; i < paths.size(); ++i) {
            Rect a = RectOf(paths[i]);
            EXPECT_TRUE(Inside(a, window)) << paths[i] << " sticks out of the window";
            // Starting at i + 1 visits each pair once, so seven paths give 21 pairs and a single
            // path is only checked against the window.
            for (size_t j = i + 1; j < paths.size(); ++j)
                EXPECT_FALSE(Overlap(a, RectOf(paths[j]))) << paths[i] << " lies over " << paths[j];
        }
    }
    void Covers(const std::string& path) {
        Vec2 size = Canvas::ScreenCanvasSize();
        Rect r = RectOf(path);
        EXPECT_NEAR(r.x, 0, 0.5f) << path;
        EXPECT_NEAR(r.y, 0, 0.5f) << path;
        EXPECT_NEAR(r.w, size.x, 0.5f) << path;
        EXPECT_NEAR(r.h, size.y, 0.5f) << path;
    }
    Engine engine;
};

TEST_F(WindowShapes, TheMenusPagesAndTopBar) {
    engine.LoadSceneNow(0);
    engine.Frame(1 / 60.0f);
    const std::string bar = "Top/TopBar/";
    for (Vec2 shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::SetSize(shape);
        Separate({bar + "Title", bar + "HeroesTab", bar + "UpgradesTab", bar + "Gold", bar + "OptionsButton",
                  bar + "LanguageButton", "Top/MultiplayerButton"});
        Covers("Overlays/Loading");
        for (const char* page : {"HeroPage/Hero", "UpgradePage/Upgrade", "LevelPage/Level"}) {
            std::string p = std::string("Pages/") + page;
            // The bar and the multiplayer button go in separate calls because one list would also
            // demand that those two stay apart.
            Separate({p + "Choice", p + "Panel", "Top/TopBar"});
            Separate({p + "Choice", p + "Panel", "Top/MultiplayerButton"});
        }
        Rect barRect = RectOf("Top/TopBar");
        EXPECT_NEAR(barRect.w, Canvas::ScreenCanvasSize().x, 0.5f) << "the bar runs across the window";
    }
}

TEST_F(WindowShapes, TheLevelsHudAndScreens) {
    engine.LoadSceneNow(1);
    engine.Frame(1 / 60.0f);
    for (Vec2 shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::SetSize(shape);
        Separate({"HUD/XpBar", "HUD/WeaponSlot1", "HUD/ItemSlot6", "HUD/RunClock", "HUD/KillCount", "HUD/PauseButton",
                  "HUD/SongName"});
        for (const char* cover : {"HUD/PauseMenu", "RunScreens/UpgradeMenu", "RunScreens/ChestScreen",
                                  "Fade/DeathScreen", "EndScreens/EndGameScreen"})
            Covers(cover);
        for (const char* panel : {"RunScreens/UpgradeMenu/Panel", "RunScreens/ChestScreen/Panel",
                                  "EndScreens/EndGameScreen/ReviveScreen", "EndScreens/EndGameScreen/FinishScreen"})
            Separate({panel});
    }
}

}  // namespace
}  // namespace hf
