#pragma once
// The level-up offer screen as the player sees it: three buttons with icon, name line and level
// label, a highlight on the chosen one, a confirm control and a re-roll control. It shows what
// it is told and decides nothing (the roll is offer_roll.h, the flow LevelUpUpgradeScript).
// The scene builder binds the controls (scenes/run/offer_screen.cpp).
#include <array>
#include <string>

#include "platform/core/handle.h"

namespace hf {

class Button;
class GameObject;
class Image;
class LocalizedText;
class Text;

class OfferScreenView {
public:
    struct OfferButton {
        Handle<Button> button;
        Handle<GameObject> highlight;
        Handle<Text> text;                                 // name and description
        Handle<LocalizedText> localization;                // its line
        Handle<Text> levelDisplayer;                       // the level number
        Handle<LocalizedText> levelDisplayerLocalization;  // the level label's line
        Handle<Image> image;                               // the icon
    };
    Handle<GameObject> upgradeMenu;
    std::array<OfferButton, 3> offerButtons;  // buttons 1 to 3
    std::array<int, 3> buttonIds{};           // the offer id on each button
    Handle<Button> lastSelectButton;          // the confirm control
    Handle<Button> rerollUpgradesButton;
    int lastSelectedButton = 0;  // 1 to 3 once one is chosen

    bool OfferScreenOpen() const;
    // The offer id on button n (1 to 3), or 0.
    int ButtonId(int n) const { return n >= 1 && n <= 3 ? buttonIds[size_t(n - 1)] : 0; }

protected:
    // Shows the screen with nothing chosen and every button enabled.
    void ShowOfferScreen();
    void HideOfferScreen();
    // Button n shows a weapon or item (offer id) at its current level.
    void ShowOffer(int n, int id, int level, const std::string& icon);
    // Button n shows gold (the first button) or a potion (the others).
    void ShowGoldOrPotion(int n, int id, const std::string& icon);
    void Highlight(int n);
};

}  // namespace hf
