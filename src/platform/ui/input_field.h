#pragma once
// A one-line text entry: pressing it gives it the keyboard; typing edits `Text()`; Enter or a
// press elsewhere ends the edit.
#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace hf {

class InputField : public Selectable {
public:
    Handle<Text> textComponent;  // shows the text
    Handle<Text> placeholder;    // shown while the text is empty
    int characterLimit = 0;      // characters (not bytes); 0 for none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string s);
    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    void OnPointerUp(const UiPointer& p, bool inside) override;
    void OnDeselect() override;
    void OnDisable() override;
    void Tick(float dt) override;

private:
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace hf
