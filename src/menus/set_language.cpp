/*
 * Applies a language number to the texts, the flag, the store and the chooser panel. OnStart
 * brings the stored number into range and hands it to ChangeLanguage too, so a start also closes
 * the panel and writes the number back.
 */
#include "menus/set_language.h"

#include "menus/flag_picture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/i18n/localization.h"
#include "save/saved_keys.h"

namespace hf {

void SetLanguage::OnStart() {
    int stored = Settings().Get(saved::LanguageID);
    // A stored number outside the list (a damaged or older store) falls back to the first language.
    if (stored < 1 || stored > int(languages.size())) stored = saved::LanguageID.defaultValue;
    if (FlagPicture* flag = mainImage.Get(); flag && stored <= int(languageSprites.size()))
        flag->flag = languageSprites[size_t(stored - 1)];
    ChangeLanguage(stored);
}

void SetLanguage::ChangeLanguage(int langID) {
    if (langID < 1 || langID > int(languages.size())) {
        Log::Warn("no language number ", langID, "; the language stays as it is");
        return;
    }
    // Language 3 is at index 2. With a shorter flag list the old flag stays, but the language
    // still changes.
    const size_t i = size_t(langID - 1);
    if (Localization* loc = Localization::Get()) loc->SetLanguage(languages[i]);
    if (FlagPicture* flag = mainImage.Get(); flag && i < languageSprites.size()) flag->flag = languageSprites[i];
    Settings().Set(saved::LanguageID, langID);
    if (GameObject* panel = languageParent.Get()) panel->SetActive(false);
    // Cleared together with the panel; left true, the next press of the button would hide the
    // panel instead of opening it.
    languagesAreOpen = false;
}

void SetLanguage::OpenLanguageSettings() {
    languagesAreOpen = !languagesAreOpen;
    if (GameObject* panel = languageParent.Get()) panel->SetActive(languagesAreOpen);
}

}  // namespace hf
