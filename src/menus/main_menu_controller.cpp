/*
 * Runs the main menu: hero choice, hero and upgrade purchases, level choice and the start of a
 * game. OnStart brings the controls in line with the saved settings. After that the selecting
 * methods remember what was picked and its price, and purchase, purchaseUpgrade and play act on
 * those remembered values, so a selection has to come first. Gold, owned heroes and upgrade levels
 * are read from the settings whenever a decision needs them; the fields here serve the display and
 * the current selection.
 */
#include "menus/main_menu_controller.h"

#include <algorithm>
#include <string>

#include "menus/gem_controller_main_menu.h"
#include "menus/shop_prices.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "save/saved_keys.h"

namespace hf {

namespace {
// Like the helpers below, does nothing on an empty handle, so one unset control does not stop the
// rest of an update.
void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
void SetInteractable(const Handle<Button>& b, bool on) {
    if (Button* button = b.Get()) button->interactable = on;
}
// Stores the id alone; callers follow it with Refresh once their ids are set.
void SetLine(const Handle<LocalizedText>& t, const std::string& id) {
    if (LocalizedText* line = t.Get()) line->lineId = id;
}
void Refresh(const Handle<LocalizedText>& t) {
    if (LocalizedText* line = t.Get()) line->RefreshString();
}
void SetText(const Handle<Text>& t, std::string s) {
    if (Text* text = t.Get()) text->SetText(std::move(s));
}
Button* ButtonOf(const Handle<GameObject>& o) {
    return o ? o->Get<Button>() : nullptr;
}
}  // namespace

bool MainMenuController::HeroIsOwned(int heroNumber) {
    // These two count as owned whatever the settings hold. The range check on the next line keeps
    // the index into the flags valid.
    if (heroNumber == 1 || heroNumber == 9) return true;
    if (heroNumber < 1 || heroNumber > 9) return false;
    return Settings().Get(*saved::HeroOwnedFlags[size_t(heroNumber - 1)]) != 0;
}

const std::string& MainMenuController::WeaponPicture(int heroNumber) const {
    switch (heroNumber) {
        case 2:
        case 6:
        case 9:
            return Bow;
        case 3:
            return Axe;
        case 4:
            return FireStaff;
        case 7:
            return Raven;
        default:
            return Sword;
    }
}

void MainMenuController::OnStart() {
    // The advert service is an engine module, ready before the first scene: nothing to start here.
    ShowGold();
    Show(priceGoldImage, false);
    if (Button* b = ButtonOf(continueButton)) b->interactable = false;

    // Heroes 1 to 4 are not hidden here. Hero numbers start at 1 and the lists at 0, so hero 5 is
    // entry 4.
    for (int hero = 5; hero <= 9; ++hero)
        if (Settings().Get(*saved::HeroOfferedFlags[size_t(hero - 1)]) == 0)
            Show(CharButtonObjectsList[size_t(hero - 1)], false);
    for (int hero = 2; hero <= 9; ++hero)
        if (Settings().Get(*saved::HeroOwnedFlags[size_t(hero - 1)]) == 0)
            if (Image* picture = CharButtonImagesList[size_t(hero - 1)].Get()) picture->color = Color::Black();

    SetInteractable(LoadSceneButton, false);
    const int opened = Settings().Get(saved::OpenedLevels);
    // Buttons not touched here keep the state the scene gave them: with 2 opened levels, buttons 1
    // and 2 are enabled and 3 is disabled; with 3, button 3 is left alone.
    if (opened >= 1) SetInteractable(Level1Button, true);
    if (opened >= 2) SetInteractable(Level2Button, true);
    if (opened <= 2) SetInteractable(Level3Button, false);

    CheckGems();
}

void MainMenuController::Tick(float dt) {
    AudioSource* source = music.Get();
    if (!lowerMusicVolume || !source || source->volume <= 0) return;
    // Scaling by dt keeps the fade independent of the frame rate, and stopping at 0 lets the check
    // above end it.
    source->volume = std::max(0.0f, source->volume - kMusicFadePerSecond * dt);
}

void MainMenuController::ShowGold() {
    // Reads the stored amount again, so call this after a change to the gold or the two texts go
    // stale.
    goldAmount = Settings().Get(saved::Gold);
    SetText(goldAmountText, std::to_string(goldAmount));
    SetText(goldAmountText2, std::to_string(goldAmount));
}

// Meant to run once per menu: OpenGem moves its counter on with every call, so a second run would
// light marks beyond the stored levels. With 3 stored levels and 5 marks it opens 3; a negative
// level opens none.
void MainMenuController::CheckGems() {
    for (size_t u = 0; u < saved::Upgrades.size(); ++u) {
        GemControllerMainMenu* gems = gemControllers[u].Get();
        if (!gems) continue;
        // More stored levels than marks (a hand-edited store) lights them all and stops there.
        int levels = std::min(Settings().Get(saved::Upgrades[u].key), int(gems->gems.size()));
        for (int i = 0; i < levels; ++i) gems->OpenGem();
    }
}

void MainMenuController::selectedHero(int id) {
    if (id < 1 || id > 9) return;
    for (auto& mark : MarkList) Show(mark, false);
    if (Button* b = ButtonOf(continueButton)) b->interactable = true;
    Show(MarkList[size_t(id - 1)], true);

    // Set for a hero not yet owned as well, since purchase reads it to know which one to buy.
    lastHeroChosen = id;
    SetLine(charStatsText, std::to_string(id));
    SetLine(weaponStatsText, std::to_string(id));
    SetLine(charNamesText, std::to_string(id + 20));
    if (HeroIsOwned(id)) {
        CharIsPurchased(WeaponPicture(id));
        // Saved for owned heroes alone, so looking at one that is for sale leaves the earlier
        // choice in place.
        Settings().Set(saved::SelectedHero, id);
    } else {
        CharIsNotPurhcased(ShopPrices::Load().HeroPrice(id));
    }
    Refresh(charStatsText);
    Refresh(weaponStatsText);
    Refresh(charNamesText);
}

void MainMenuController::CharIsPurchased(const std::string& sprite) {
    if (Image* picture = itemsImage.Get()) picture->sprite = sprite;
    setContinueButton();
    Show(infoParent, true);
    Show(purchaseInfoParent, false);
}

void MainMenuController::CharIsNotPurhcased(int price) {
    setPurchaseButton();
    Show(infoParent, false);
    Show(purchaseInfoParent, true);
    if (Image* picture = itemsImage.Get()) picture->sprite = PouchOfGreed;
    // Kept for purchase, which checks and charges this same number, so the player pays the price
    // shown.
    charPrice = price;
    SetText(charPriceText, std::to_string(price));
}

void MainMenuController::setPurchaseButton() {
    Show(purchaseButton, true);
    Show(continueButton, false);
}

void MainMenuController::setContinueButton() {
    Show(purchaseButton, false);
    Show(continueButton, true);
}

void MainMenuController::purchase() {
    // Only the heroes that are sold, and only while the purchase view shows one of them.
    if (lastHeroChosen < 2 || lastHeroChosen > 8 || HeroIsOwned(lastHeroChosen)) return;
    if (Settings().Get(saved::Gold) < charPrice) return;
    // The flag must be set before selectedHero runs: that call then finds the hero owned, swaps
    // the purchase button for the continue button and saves the hero as selected. It leaves
    // charPrice alone on that path, so the charge below is still right.
    Settings().Set(*saved::HeroOwnedFlags[size_t(lastHeroChosen - 1)], 1);
    selectedHero(lastHeroChosen);
    Settings().Add(saved::Gold, -charPrice);
    // White shows the picture in its own colours and also ends the black state that a LockBadge
    // watching it takes as locked.
    if (Image* picture = CharButtonImagesList[size_t(lastHeroChosen - 1)].Get()) picture->color = Color::White();
    ShowGold();
}

void MainMenuController::selectedUpgrade(int id) {
    if (id < 1 || id > 9) return;
    SetLine(upgradeName, std::to_string(id));
    SetLine(upgradeInfo, std::to_string(id + 20));
    lastSelectedUpgrade = id;
    if (Image* picture = upgradeImage.Get()) picture->sprite = upgradeSprites[size_t(id - 1)];
    upgradeIsFull = false;

    const int bought = Settings().Get(saved::Upgrades[size_t(id - 1)].key);
    // No price means there is no further level to buy. upgradePrice then keeps its old value, and
    // upgradeIsFull is what stops purchaseUpgrade from using it.
    if (std::optional<int> price = ShopPrices::Load().UpgradePrice(id, bought)) {
        upgradePrice = *price;
        SetInteractable(upgradeButton, true);
        SetText(upgradePriceText, std::to_string(*price));
        SetLine(upgradePriceInfo, "49");
        Show(priceGoldImage, true);
    } else {
        SetInteractable(upgradeButton, false);
        upgradeIsFull = true;
        Show(priceGoldImage, false);
        SetText(upgradePriceText, "");
        SetLine(upgradePriceInfo, "50");
    }
    Refresh(upgradePriceInfo);
    Refresh(upgradeName);
    Refresh(upgradeInfo);
}

void MainMenuController::purchaseUpgrade() {
    if (lastSelectedUpgrade < 1 || lastSelectedUpgrade > 9 || upgradeIsFull) return;
    if (Settings().Get(saved::Gold) < upgradePrice) return;
    const saved::IntKey& key = saved::Upgrades[size_t(lastSelectedUpgrade - 1)].key;
    Settings().Set(key, Settings().Get(key) + 1);
    // Lights one more mark for the one level just stored, continuing from where CheckGems stopped.
    if (GemControllerMainMenu* gems = gemControllers[size_t(lastSelectedUpgrade - 1)].Get()) gems->OpenGem();
    Settings().Add(saved::Gold, -upgradePrice);
    ShowGold();
    // Has to come after the charge, because it replaces upgradePrice with the price of the next
    // level, or marks the upgrade as full.
    selectedUpgrade(lastSelectedUpgrade);
}

void MainMenuController::LevelSelected(int levelID) {
    if (levelID < 1 || levelID > 3) return;
    goToScene = levelID;
    Show(mapInfoParent, true);
    // Each level has its own block of ten lines: level 2 uses 20 for the map and 21 for the boss.
    SetLine(mapInfo, std::to_string(levelID * 10));
    SetLine(bossInfo, std::to_string(levelID * 10 + 1));
    if (Image* picture = bossHeadImage.Get()) picture->sprite = bossHeads[size_t(levelID - 1)];
    SetInteractable(LoadSceneButton, true);

    // A level counts as completed once a later one is open: with 2 opened, level 1 is completed
    // and level 2 is not.
    if (Settings().Get(saved::OpenedLevels) > levelID) {
        Show(levelCompletedText, true);
        SetLine(levelCompletedLabel, "17");
    } else {
        Show(levelCompletedText, false);
    }
    Refresh(mapInfo);
    Refresh(bossInfo);
    Refresh(levelCompletedLabel);
}

void MainMenuController::play() {
    // Below 1 there is no chosen level. The level number is also the scene number handed to the
    // engine.
    if (goToScene < 1) return;
    Engine::Get().LoadSceneInBackground(goToScene);
    // From here on Tick fades the music while the scene loads.
    lowerMusicVolume = true;
    SetLine(hintText, std::to_string(Rng().Range(10, lastLineOfText)));
    Refresh(hintText);
}

}  // namespace hf
