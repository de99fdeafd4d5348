#pragma once
// The chest screen as the player sees it: the chest and its lid (animator bool "openChest"),
// the reward's glow ("castEffect"), the reward's icon, name, description and level change, an
// accept and a re-draw control. It shows what it is told and decides nothing (the draw is
// chest_rules.h, the flow LevelUpUpgradeScript). The scene builder binds the controls
// (scenes/run/chest_screen_view.cpp).
#include <string>

#include "platform/core/handle.h"

namespace hf {

class Animator;
class Button;
class GameObject;
class Image;
class LocalizedText;
class Text;

class ChestScreenView {
public:
    Handle<GameObject> chestScreen;
    Handle<Animator> chestAnim, chestHeadAnim;  // bool "openChest"
    Handle<Animator> effectAnim;                // bool "castEffect": the reward's glow
    Handle<Image> itemFromChestImage;
    Handle<Button> acceptButton;
    Handle<Button> rerollButton;
    Handle<LocalizedText> chesInfo;           // the reward's description
    Handle<LocalizedText> chestMenuItemName;  // the reward's name
    Handle<Text> chestMenuItemLevel;          // "Lv. 2 => Lv. 3"

    bool ChestScreenOpen() const;

protected:
    void ShowChestScreen(bool shown);
    // Back to the closed chest, as a screen shown anew starts its animations over.
    void RestartChestAnimations();
    void SetChestAnimations(bool open, bool effect);
    // While the chest opens: no name, no description, no level change yet.
    void ShowDrawing();
    void ShowRewardIcon(const std::string& icon);
    void ShowGoldReward();
    // A weapon or item (offer id) going from `level` to the next; at level 6 the evolution,
    // named by `evolvedNameLine` when it has a name.
    void ShowReward(int id, int level, const std::string& evolvedNameLine);
};

}  // namespace hf
