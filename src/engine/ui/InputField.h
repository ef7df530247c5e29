#pragma once
// A one-line text entry. A click gives it the focus; while focused, the window feeds it typed
// text and backspaces. Every change of the text runs onValueChanged with the new text, and the
// end of an edit (Enter, or the focus moving away) runs onEndEdit with the final text. The text
// holds at most characterLimit characters (0: no limit), counted as UTF-8 code points.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class InputField : public Selectable {
public:
    int characterLimit = 0;
    std::vector<ValueBinding<std::string>> onValueChanged;
    std::vector<ValueBinding<std::string>> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const;

    // Typing while focused. Control characters (line breaks, tabs) are dropped: the field holds one line.
    void Insert(std::string_view typed);
    void Backspace();
    void Submit();

    void OnClick() override;

    static void Reflect(TypeBuilder<InputField>& t);

private:
    friend class UiSystem;
    void EndEdit() { InvokeAll(onEndEdit, text_); }
    std::string Limited(std::string text) const;

    std::string text_;
};

} // namespace eng
