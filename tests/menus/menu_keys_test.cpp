// The main menu on keys and a pad: the focus walks the page on show and the top bar, Enter
// presses, Esc closes the options and the languages and goes back from the other pages, and a
// desktop's options have a way out of the game.
#include "menu_fixture.h"
#include "menus/menu_navigator.h"
#include "platform/input/keyboard.h"
#include "platform/ui/focus_group.h"

namespace hf {
namespace {

class MenuKeysTest : public test::MenuTest {
protected:
    void Press(Key k) {
        engine.keyboard.Press(k);
        Step();
    }
    FocusGroup& Focus() { return *Object("Top").Get<FocusGroup>(); }
    std::string Focused() {
        Selectable* s = Focus().Focused();
        return s ? s->Object().name : "<none>";
    }
    MenuNavigator& Navigator() { return *Object("MainMenu").Get<MenuNavigator>(); }
};

TEST_F(MenuKeysTest, ArrowsAndEnterChooseAHeroAndGoOnToTheLevels) {
    OpenMenu();
    FocusGroup::ShowMark(false);
    Press(Key::Right);  // shows the focus on the first hero
    EXPECT_EQ(Focused(), "Hero1");
    Shot("keys_hero_focus");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Hero2");
    Press(Key::Left);
    Press(Key::Enter);
    EXPECT_EQ(menu->lastHeroChosen, 1);
    // Down to the continue control under the heroes, then into the level page.
    for (int i = 0; i < 8 && Focused() != "ContinueButton"; ++i) Press(Key::Down);
    ASSERT_EQ(Focused(), "ContinueButton");
    Press(Key::Enter);
    EXPECT_EQ(Navigator().current, MenuNavigator::Levels);
    Press(Key::Down);
    EXPECT_NE(Focused(), "ContinueButton") << "the focus follows onto the page on show";
    InputSystem::Get()->PressPadButton(PadButton::B);
    Step();
    EXPECT_EQ(Navigator().current, MenuNavigator::Heroes) << "back returns to the heroes";
}

TEST_F(MenuKeysTest, EscClosesTheOptionsAndTheLanguagesOneAtATime) {
    OpenMenu();
    Tap("Top/TopBar/OptionsButton");
    ASSERT_TRUE(Shown("Overlays/OptionsPanel"));
    Press(Key::Down);  // the music slider, focused first
    Press(Key::Right);
    EXPECT_FALSE(Object("Top").Get<FocusGroup>()->IsCurrent()) << "the panel over the page takes the keys";
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Overlays/OptionsPanel"));
    EXPECT_EQ(Navigator().current, MenuNavigator::Heroes);

    Tap("Top/TopBar/LanguageButton");
    ASSERT_TRUE(Shown("Top/TopBar/Languages"));
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Top/TopBar/Languages"));
    EXPECT_TRUE(Focus().IsCurrent());
}

TEST_F(MenuKeysTest, QuitOnADesktopEndsTheGame) {
    OpenMenu();
    Tap("Top/TopBar/OptionsButton");
    ASSERT_TRUE(Shown("Overlays/OptionsPanel/Window/QuitButton"));
    EXPECT_FALSE(engine.QuitRequested());
    Tap("Overlays/OptionsPanel/Window/QuitButton");
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace hf
