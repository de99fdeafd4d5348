#pragma once
// The main menu: the saved gold, the hero choice with purchases of locked heroes, the permanent
// upgrades bought level by level, the level choice and the start of a run. Every reference comes
// from the menu scene; the stored keys are those of saved_keys.h, the prices those of ShopPrices.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class AudioSource;
class Button;
class GemControllerMainMenu;
class Image;
class LocalizedText;
class Text;

class MainMenuController : public Component {
public:
    Handle<LocalizedText> charStatsText, weaponStatsText, charNamesText;  // line ids: n, n, n + 20
    Handle<Image> itemsImage;  // the chosen hero's weapon, or the gold pouch while it is for sale
    std::string Sword, Bow, Raven, FireStaff, Axe;  // weapon pictures (sprite names)
    std::string PouchOfGreed;
    std::array<Handle<GameObject>, 9> MarkList;  // selection mark per hero, index number - 1
    int lastHeroChosen = 0;
    Handle<GameObject> infoParent;          // owned hero: stats and weapon
    Handle<GameObject> purchaseInfoParent;  // hero for sale: price and gold
    Handle<Text> charPriceText;
    int goldAmount = 0;
    Handle<Text> goldAmountText, goldAmountText2;
    Handle<GameObject> continueButton;  // carries a Button; opens the level choice
    Handle<GameObject> purchaseButton;
    int charPrice = 0;
    std::array<Handle<Image>, 9> CharButtonImagesList;      // black while the hero is not owned
    std::array<Handle<GameObject>, 9> CharButtonObjectsList;  // hidden while the hero is not offered
    Handle<LocalizedText> upgradeName, upgradeInfo, upgradePriceInfo;  // n, n + 20, "49" / "50"
    Handle<Text> upgradePriceText;
    Handle<GameObject> priceGoldImage;
    bool upgradeIsFull = false;
    Handle<Button> upgradeButton;
    int lastSelectedUpgrade = 0;
    int upgradePrice = 0;
    std::array<std::string, 9> upgradeSprites;
    Handle<Image> upgradeImage;
    std::array<Handle<GemControllerMainMenu>, 9> gemControllers;
    Handle<Button> Level1Button, Level2Button, Level3Button;
    Handle<Button> LoadSceneButton;
    int goToScene = 0;
    Handle<GameObject> mapInfoParent;
    Handle<Image> bossHeadImage;
    std::array<std::string, 3> bossHeads;
    Handle<LocalizedText> mapInfo, bossInfo;  // level × 10, level × 10 + 1
    Handle<GameObject> levelCompletedText;
    Handle<LocalizedText> levelCompletedLabel;  // "17"
    Handle<LocalizedText> hintText;             // a random line from 10 to lastLineOfText
    int lastLineOfText = 10;
    Handle<AudioSource> music;
    bool lowerMusicVolume = false;

    // Silence after 2 seconds from full volume.
    static constexpr float kMusicFadePerSecond = 0.5f;

    void OnStart() override;
    void Tick(float dt) override;

    // Bound to the menu's controls.
    void selectedHero(int id);
    void purchase();
    void selectedUpgrade(int id);
    void purchaseUpgrade();
    void LevelSelected(int levelID);
    void play();

    // The controller's own steps.
    void CharIsPurchased(const std::string& sprite);
    void CharIsNotPurhcased(int price);
    void setPurchaseButton();
    void setContinueButton();
    void CheckGems();

    // The weapon picture of a hero (Dovizaz, Tedoras, RavenSwordmaster: sword; and so on).
    const std::string& WeaponPicture(int heroNumber) const;
    // Hero 1 and Barent always; the others once bought.
    static bool HeroIsOwned(int heroNumber);

private:
    void ShowGold();
};

}  // namespace hf
