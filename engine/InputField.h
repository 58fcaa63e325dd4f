#pragma once

#include "engine/CallbackList.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

#include <string>

namespace Engine {

class Graphic;
class Text;

// A line of text entry. A click focuses it and turns the window's text
// input on; typed text is appended, Backspace removes the last character,
// Return or Escape ends the edit (raising OnEndEdit). The character limit
// (0: none) counts UTF-16 units, and a typed character that would pass it
// is refused whole, never split (a narrower one after it may still fit); setting the text from code is cut the same way.
// Its text component shows the text; the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    ~InputField() override;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Ref<Text> TextComponent;
    Ref<Graphic> Placeholder;
    CallbackList<const std::string&>& OnValueChanged() { return onValueChanged_; }
    CallbackList<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Adds typed text as the window gives it (engine and tests).
    void Type(const std::string& utf8);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { DeactivateInputField(); }

private:
    void Set(const std::string& text, bool notify);
    void Show();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    CallbackList<const std::string&> onValueChanged_{"InputField.onValueChanged"};
    CallbackList<const std::string&> onEndEdit_{"InputField.onEndEdit"};
};

} // namespace Engine
