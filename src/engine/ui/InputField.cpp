/*
 * Edits one line of UTF-8 text. Insert and Backspace change a copy and hand it to SetText, which
 * cuts it to the limit, stores it and runs the bindings. Which field has the focus is known to
 * UiSystem alone, so this class asks there.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UiSystem.h"

namespace eng {

MUD_COMPONENT(InputField) { InputField::Reflect(t); }

void InputField::Reflect(TypeBuilder<InputField>& t) {
    Selectable::Reflect(t);
    t.Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; other bytes begin a character.
bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }
} // namespace

std::string InputField::Limited(std::string text) const {
    if (characterLimit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // With limit 2, "aéb" is cut at the b, the third start, which keeps both bytes of é.
        if (StartsCodePoint(text[i]) && ++count > characterLimit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::SetText(const std::string& text) {
    std::string limited = Limited(text);
    // Compared after the cut, so typing into a full field runs no bindings.
    if (limited == text_) return;
    text_ = std::move(limited);
    InvokeAll(onValueChanged, text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) { text_ = Limited(text); }

bool InputField::isFocused() const { return UiSystem::Get().focused() == this; }

void InputField::Insert(std::string_view typed) {
    if (!isFocused()) return;
    std::string text = text_;
    for (char byte : typed)
        if (!IsControl(byte)) text += byte;
    SetText(text);
}

void InputField::Backspace() {
    if (!isFocused() || text_.empty()) return;
    std::string text = text_;
    while (!text.empty() && !StartsCodePoint(text.back())) text.pop_back();
    // The loop has dropped the continuation bytes; this drops the byte that starts the character.
    if (!text.empty()) text.pop_back();
    SetText(text);
}

void InputField::Submit() {
    if (isFocused()) UiSystem::Get().Unfocus();
}

void InputField::OnClick() { UiSystem::Get().Focus(*this); }

} // namespace eng
