/*
 * Edits one line of text from the typed characters and keys that Input exposes each frame. Every
 * change of text goes through Set, which applies the limit, refreshes the display and then
 * notifies. Focus is shared through Focused(), so at most one field holds it, and Input's
 * text-input flag is switched together with it.
 */
#include "engine/InputField.h"

#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace Engine {
namespace {
InputField*& Focused()
{
    static InputField* focused = nullptr;
    return focused;
}
} // namespace

InputField::~InputField()
{
    if (Focused() == this) {
        Focused() = nullptr;
        Input::SetTextInputActive(false);
    }
}

void InputField::SetCharacterLimit(int limit)
{
    characterLimit_ = limit < 0 ? 0 : limit;
    if (characterLimit_ > 0 && Utf8::Utf16Length(text_) > static_cast<std::size_t>(characterLimit_))
        Set(Utf8::TruncateUtf16(text_, static_cast<std::size_t>(characterLimit_)), true);
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(const std::string& text, bool notify)
{
    std::string value =
        characterLimit_ > 0 ? Utf8::TruncateUtf16(text, static_cast<std::size_t>(characterLimit_)) : text;
    // Compared after the cut, so text that differs only beyond the limit raises no event.
    if (value == text_)
        return;
    text_ = value;
    Show();
    if (notify)
        onValueChanged_.Invoke(text_);
}

void InputField::Show()
{
    if (Text* shown = TextComponent.Get())
        shown->SetText(text_);
    if (Graphic* placeholder = Placeholder.Get())
        placeholder->SetEnabled(text_.empty());
}

void InputField::Type(const std::string& utf8)
{
    std::string next = text_;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = Utf8::SequenceLength(utf8, i);
        std::string ch = utf8.substr(i, n);
        i += n;
        if (ch == "\n" || ch == "\r")
            continue;
        // With a limit of 3 and "ab" entered, an emoji of two UTF-16 units would make 4 and is
        // skipped, while a following "c" makes 3 and is added.
        if (characterLimit_ > 0 &&
            Utf8::Utf16Length(next) + Utf8::Utf16Length(ch) > static_cast<std::size_t>(characterLimit_))
            continue; // refused whole; a shorter one after it may still fit
        next += ch;
    }
    Set(next, true);
}

void InputField::ActivateInputField()
{
    if (!IsInteractable())
        return;
    // The old field goes first because its deactivation turns text input off; done later, it would
    // undo the activation below.
    if (Focused() != nullptr && Focused() != this)
        Focused()->DeactivateInputField();
    Focused() = this;
    focused_ = true;
    Input::SetTextInputActive(true);
}

void InputField::DeactivateInputField()
{
    if (!focused_)
        return;
    // Cleared before the event is raised, so a handler that deactivates the field again returns at
    // once instead of raising a second end of edit.
    focused_ = false;
    if (Focused() == this) {
        Focused() = nullptr;
        Input::SetTextInputActive(false);
    }
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update()
{
    if (!focused_)
        return;
    // Typed text comes before Backspace and Return, so text arriving in the same frame as Return
    // is part of what OnEndEdit reports.
    if (!Input::InputString().empty())
        Type(Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty())
        Set(Utf8::DropLast(text_), true);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape))
        DeactivateInputField();
}

} // namespace Engine
