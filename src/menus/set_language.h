#pragma once
// The language chooser: a button shows the current flag and opens a panel of flags; choosing
// one makes its language current everywhere and stores it as "LanguageID" (1-based).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class FlagPicture;

class SetLanguage : public Component {
public:
    std::vector<std::string> languages;        // language codes; index = "LanguageID" - 1
    std::vector<std::string> languageSprites;  // the flag of each, same index
    Handle<FlagPicture> mainImage;             // shows the current flag
    Handle<GameObject> languageParent;         // the chooser panel
    bool languagesAreOpen = false;

    void OnStart() override;

    // Bound to the chooser's flags (1-based) and to the current-flag button.
    void ChangeLanguage(int langID);
    void OpenLanguageSettings();
};

}  // namespace hf
