// The desktop's house advert ("HouseAdvert"): a full-screen poster for the game itself with the
// countdown and the close control, above every other screen.
#include "platform/ads/house_advert.h"
#include "platform/core/engine.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/image.h"
#include "scenes/run/run_screens.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Builds the advert as one template: a canvas with a backdrop, a poster and a HouseAdvert
// component. Whatever changes during the advert is handed to that component by pointer: the two
// countdown phrases, the seconds, the finished line and the close button. The builder hides none
// of them itself.
constexpr int kAdvertCanvasOrder = 100;

void BuildHouseAdvert(GameObject& root) {
    root.Add<Canvas>().sortingOrder = kAdvertCanvasOrder;
    HouseAdvert& advert = root.Add<HouseAdvert>();
    ui::Backdrop(root, "Backdrop", 0.94f);

    GameObject& poster = ui::Panel(root, "Poster", {0.5f, 0.5f}, {0, 20}, {1320, 860}, ui::kScreenFrame).Object();
    ui::Line(poster, "Sponsor", {0.5f, 1}, {0, -60}, {1200, 40}, "advert", "1", 28, ui::kDim);
    ui::Line(poster, "Title", {0.5f, 1}, {0, -150}, {1200, 120}, "advert", "2", 104, ui::kGold);
    ui::Line(poster, "Tagline", {0.5f, 1}, {0, -262}, {1240, 80}, "advert", "3", 38);
    // Four pictures 220 apart, at x -330, -110, 110 and 330, so the row is centred on the poster.
    const char* heroes[] = {"hero/dovizaz/idle", "hero/mira/idle", "hero/artaz/idle", "hero/ravenlord/idle"};
    for (int i = 0; i < 4; ++i)
        ui::Picture(poster, "Hero", {0.5f, 0.5f}, {-330 + i * 220.f, -20}, {160, 192}, heroes[i]).raycastTarget = false;

    // Phrase and seconds share this parent, so one switch on it shows or hides both. The phrase is
    // right-aligned and its box ends at x 30, while the left-aligned seconds start at 50, so the
    // gap stays 20 however long a translation is.
    GameObject& counting = ui::Box(poster, "Counting", {0.5f, 0}, {0, 190}, {1100, 80});
    auto label = [&counting](const char* name, const char* line) {
        return &ui::Line(counting, name, {0.5f, 0.5f}, {-370, 0}, {800, 80}, "advert", line, 40, ui::kText,
                         TextAlign::Right)
                    .Object();
    };
    // Both phrases occupy the same spot, so only one of them should be showing at a time.
    advert.rewardedLook = label("RewardIn", "4");
    advert.interstitialLook = label("EndsIn", "7");
    Text& seconds = ui::Label(counting, "Seconds", {0.5f, 0.5f}, {120, 0}, {140, 90}, "5", 72, TextAlign::Left);
    seconds.color = ui::kGold;
    advert.countdownText = &seconds;
    advert.countingLook = &counting;

    // Takes the same place and size as the counting group, ready to stand in for it.
    LocalizedText& done = ui::Line(poster, "Finished", {0.5f, 0}, {0, 190}, {1100, 80}, "advert", "5", 44, ui::kGold);
    advert.finishedLook = &done.Object();

    root.Add<FocusGroup>();  // its one control: Close, once it may be pressed
    advert.closeButton = &ui::TextButton(
        poster, "CloseButton", {0.5f, 0}, {0, 80}, {360, 100}, "advert", "6", [] {}, Color::Bytes(220, 210, 200));
}

}  // namespace

void RegisterRunTemplates(Engine& engine) {
    engine.templates.Register("HouseAdvert", BuildHouseAdvert);
}

}  // namespace hf
