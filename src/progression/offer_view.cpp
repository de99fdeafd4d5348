/*
 * Writes the offer screen's state into its controls and skips those that are not bound.
 * ShowOfferScreen resets the choice, ShowOffer and ShowGoldOrPotion fill one button and store its
 * offer id, and Highlight marks the chosen button and unlocks the confirm control. Callers must
 * pass button numbers from 1 to 3, as each is used as an array index after subtracting one.
 */
#include "progression/offer_view.h"

#include "hero/game_ids.h"
#include "platform/core/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

bool OfferScreenView::OfferScreenOpen() const {
    return upgradeMenu && upgradeMenu->ActiveSelf();
}

void OfferScreenView::ShowOfferScreen() {
    if (upgradeMenu) upgradeMenu->SetActive(true);
    if (lastSelectButton) lastSelectButton->interactable = false;
    // Zero means no choice, for which ButtonId returns 0 as well.
    lastSelectedButton = 0;
    for (OfferButton& b : offerButtons)
        if (b.highlight) b.highlight->SetActive(false);
    for (OfferButton& b : offerButtons)
        if (b.button) b.button->interactable = true;
}

void OfferScreenView::HideOfferScreen() {
    if (upgradeMenu) upgradeMenu->SetActive(false);
}

void OfferScreenView::ShowOffer(int n, int id, int level, const std::string& icon) {
    OfferButton& b = offerButtons[size_t(n - 1)];
    // The line key joins the id with the level the offer would give: id 3 at level 2 gives "33",
    // id 14 at level 0 gives "141".
    if (b.localization) b.localization->SetLine(std::to_string(id * 10 + level + 1));
    // Level 0 is a weapon or item not owned yet, so it gets a different label line and no number.
    if (b.levelDisplayerLocalization) b.levelDisplayerLocalization->SetLine(level != 0 ? "3" : "4");
    if (b.levelDisplayer) b.levelDisplayer->SetText(level != 0 ? std::to_string(level) : "");
    buttonIds[size_t(n - 1)] = id;
    if (b.image) b.image->sprite = icon;
}

void OfferScreenView::ShowGoldOrPotion(int n, int id, const std::string& icon) {
    OfferButton& b = offerButtons[size_t(n - 1)];
    if (b.text) b.text->SetText("");
    if (b.levelDisplayer) b.levelDisplayer->SetText("");
    // Neither has a level, so the label is emptied for both.
    if (b.levelDisplayerLocalization) b.levelDisplayerLocalization->SetLine("0");
    if (b.localization) b.localization->SetLine(id == ids::kGoldOffer ? "6" : "5");
    if (b.image) b.image->sprite = icon;
    buttonIds[size_t(n - 1)] = id;
}

void OfferScreenView::Highlight(int n) {
    if (lastSelectButton) lastSelectButton->interactable = true;
    lastSelectedButton = n;
    // Clears every highlight first, so a changed choice leaves just one lit.
    for (OfferButton& b : offerButtons)
        if (b.highlight) b.highlight->SetActive(false);
    if (offerButtons[size_t(n - 1)].highlight) offerButtons[size_t(n - 1)].highlight->SetActive(true);
}

}  // namespace hf
