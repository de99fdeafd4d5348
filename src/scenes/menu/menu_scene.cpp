/*
 * Assembles the main menu: a backdrop with its camera, a root object with the controller and the
 * navigator, the music, and three stacked canvases. Pictures are read into the controller first,
 * because page building reads them back from it. The overlays are made before the pages, since the
 * level page and the top bar take them as arguments. The navigator then receives the pages by
 * index, and the focus group is joined to it last.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/main_menu_controller.h"
#include "menus/menu_navigator.h"
#include "menus/post_processing_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/post_processing.h"
#include "platform/ui/focus_group.h"
#include "scenes/backdrop.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/menu/options_panel.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// The meadow of the first level behind the panels, under both post-processing profiles.
void BuildBackdrop(Scene& s) {
    GameObject& cam = MainCamera(s, 7.5f);
    // Both profiles are created as children of the camera and passed to the controller below;
    // nothing here chooses between them.
    GameObject& high = s.CreateObject("PPHigh", &cam);
    high.Add<PostProcessProfile>(PostProcessQuality::High);
    GameObject& low = s.CreateObject("PPLow", &cam);
    low.Add<PostProcessProfile>(PostProcessQuality::Low);
    auto& pp = cam.Add<PostProcessingController>();
    pp.ppHQ = &high;
    pp.ppLQ = &low;
    Meadow(s, 40, 40, 5);
}

AudioSource& BuildMusic(Scene& s) {
    GameObject& o = s.CreateObject("Music");
    auto& music = o.Add<AudioSource>();
    music.bus = Bus::Music;
    music.loop = true;
    music.playOnStart = true;
    // Without an audio system the source is still created and returned, just with no clip, so
    // menu.music can be set either way.
    if (AudioSystem* audio = Audio()) music.clip = audio->Clip("menu");
    return music;
}

// The second argument of each String call is the picture used when the data names none. The boss
// heads come from the same data but are read by BuildLevelPage.
void ReadPictures(MainMenuController& menu) {
    const Tuning& t = Tuning::Load("data/menu.toml");
    menu.Sword = t.String("pictures.sword", "icons/weapon/1");
    menu.Bow = t.String("pictures.bow", "icons/weapon/4");
    menu.Raven = t.String("pictures.raven", "icons/weapon/9");
    menu.FireStaff = t.String("pictures.fireStaff", "icons/weapon/3");
    menu.Axe = t.String("pictures.axe", "icons/weapon/2");
    menu.PouchOfGreed = t.String("pictures.pouchOfGreed", "pickup/gold_bag");
    // The controller's own value is the default. The lower limit of 10 matches the hint line that
    // the loading panel starts on.
    menu.lastLineOfText = t.Int("hints.lastLineOfText", menu.lastLineOfText, {10, 1000});
}

// Keys and pad on the menu: the focus runs over the page on show and the top bar; back returns
// from the other pages to the heroes.
void AddMenuFocus(GameObject& top, GameObject& pages, MenuNavigator& navigator) {
    auto& focus = top.Add<FocusGroup>();
    // The overlay canvas is not among the roots, so this group does not cover the options or the
    // loading cover.
    focus.roots = {&pages, &top};
    focus.onBack = ui::Call(navigator, [](MenuNavigator& n) {
        if (n.current != MenuNavigator::Heroes) n.ShowPage(MenuNavigator::Heroes);
    });
}

}  // namespace

namespace menu {

GameObject& BuildLoadingPanel(GameObject& canvas, MainMenuController& menu) {
    // The zero size is a placeholder: Stretch on the next line makes the cover fill its canvas.
    Image& cover = ui::Picture(canvas, "Loading", {0.5f, 0.5f}, {0, 0}, {0, 0}, "", Color::Bytes(8, 6, 14, 240));
    cover.Object().Get<RectTransform>()->Stretch();
    ui::Caption(cover.Object(), "Title", {0.5f, 0.5f}, {0, 90}, {1200, 90}, "menu", "10", 64).color = ui::kGold;
    Text& hint = ui::Caption(cover.Object(), "Hint", {0.5f, 0.5f}, {0, -50}, {1400, 150}, "hints", "10", 38);
    hint.bold = false;
    hint.outlineWidth = 0;
    menu.hintText = hint.Object().Get<LocalizedText>();
    // Stays hidden until the level page's Start button switches it on.
    cover.Object().SetActive(false);
    return cover.Object();
}

}  // namespace menu

void BuildMainMenu(Scene& s) {
    BuildBackdrop(s);

    GameObject& root = s.CreateObject("MainMenu");
    auto& menu = root.Add<MainMenuController>();
    auto& navigator = root.Add<MenuNavigator>();
    // Has to come before BuildHeroPage, which uses menu.Sword for its first item picture.
    ReadPictures(menu);
    menu.music = &BuildMusic(s);

    // Pages below, the top bar above them, then the options and the loading cover over all.
    GameObject& pages = ui::ScreenCanvas(s, "Pages", 10);
    GameObject& top = ui::ScreenCanvas(s, "Top", 20);
    GameObject& over = ui::ScreenCanvas(s, "Overlays", 30);
    GameObject& options = BuildOptionsPanel(over);
    GameObject& loading = menu::BuildLoadingPanel(over, menu);

    // The slots are indexed by the same names that buttons pass to ShowPage, so a page stored in
    // another slot would open from the wrong button.
    navigator.pages[MenuNavigator::Heroes] = &menu::BuildHeroPage(pages, menu, navigator);
    navigator.pages[MenuNavigator::Upgrades] = &menu::BuildUpgradePage(pages, menu);
    navigator.pages[MenuNavigator::Levels] = &menu::BuildLevelPage(pages, menu, navigator, loading);
    menu::BuildTopBar(top, menu, navigator, options);
    AddMenuFocus(top, pages, navigator);
}

}  // namespace hf
