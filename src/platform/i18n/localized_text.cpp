/*
 * Looks up the line in the installed localization, or uses the bare id without one, and writes it
 * into the object's Text; enabling binds and refreshes, disabling unbinds.
 */
#include "platform/i18n/localized_text.h"

#include "platform/core/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/ui/text.h"

namespace hf {

std::string LocalizedText::Resolve() const {
    Localization* loc = Localization::Get();
    std::string text = loc ? loc->Get(table, lineId) : lineId;
    // "Fire\nBurns foes" becomes "Burns foes"; a line without a break stays whole.
    if (size_t cut = text.find('\n'); afterFirstLine && cut != std::string::npos) text.erase(0, cut + 1);
    return text;
}

void LocalizedText::SetLine(std::string id) {
    lineId = std::move(id);
    RefreshString();
}

void LocalizedText::RefreshString() {
    if (Text* t = Object().Get<Text>()) t->text = Resolve();
}

void LocalizedText::OnEnable() {
    if (Localization* loc = Localization::Get()) loc->Bind(this), bound_ = true;
    RefreshString();
}

void LocalizedText::OnDisable() {
    if (Localization* loc = Localization::Get(); loc && bound_) loc->Unbind(this);
    bound_ = false;
}

void LocalizedText::OnDestroy() {
    OnDisable();
}

}  // namespace hf
