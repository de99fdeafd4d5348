/*
 * Edits a line of UTF-8 text while the field is focused. Typed text and Backspace go through
 * SetText, which applies the limit, refreshes the display and reports real changes. Enter,
 * deselecting and disabling all end the edit through EndEdit.
 */
#include "platform/ui/input_field.h"

#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace hf {

namespace {
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
void PopUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Stops after removing a lead byte, so a multi-byte character goes as a whole.
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::SetText(std::string s) {
    if (characterLimit > 0)
        while (Utf8Length(s) > size_t(characterLimit)) PopUtf8(s);
    // Compared after trimming, so typing into a full field reports no change.
    bool changed = s != text_;
    text_ = std::move(s);
    Show();
    if (changed) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    // The caret is added only to the displayed copy and never enters text_.
    if (Text* t = textComponent.Get()) t->text = focused_ ? text_ + "|" : text_;
    if (Text* p = placeholder.Get()) p->Object().SetActive(text_.empty() && !focused_);
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (InputSystem* in = InputSystem::Get()) in->SetTextInput(true);
    Show();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that disables the field does not end the edit
    // twice.
    focused_ = false;
    if (InputSystem* in = InputSystem::Get()) in->SetTextInput(false);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerUp(const UiPointer& p, bool inside) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(p, inside);
    if (wasPressed && inside) Focus();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Tick(float) {
    if (!focused_) return;
    InputSystem* in = InputSystem::Get();
    std::string next = text_;
    if (in) {
        // Control characters never enter a field.
        for (char c : in->TypedText())
            if (static_cast<unsigned char>(c) >= 0x20) next += c;
    }
    if (Keys().KeyDown(Key::Backspace)) PopUtf8(next);
    if (next != text_) SetText(std::move(next));
    // Handled last, so characters typed in the same tick are part of the text reported.
    if (Keys().KeyDown(Key::Enter)) EndEdit();
}

}  // namespace hf
