#pragma once

#include "engine/Ref.h"
#include "ui/GUI_BaseMessageUI.h"

#include <optional>
#include <string>

namespace Engine {
class Text;
}
class GUI_TweenAlpha;
class GUI_TweenPosition;
class GUI_TweenScale;

// The error tip: a text that pops up (scale tween), then slides away
// (position tween) and fades (alpha tween); when it has slid away the next
// waiting error is shown in the same window, or the window hides. Its
// template must set the text and all three tweens.
class GUI_ErrorTip : public GUI_BaseMessageUI {
public:
    static constexpr const char* WindowClassName = "GUI_ErrorTip";

    Engine::Ref<Engine::Text> Content;
    std::string _ErrorInfo;
    Engine::Ref<GUI_TweenAlpha> TweenAlpha;
    Engine::Ref<GUI_TweenScale> TweenScale;
    Engine::Ref<GUI_TweenPosition> TweenPostion;

    // Shows the content of an error message; any other message shows none,
    // which hides the tip.
    void ShowMessage(const std::shared_ptr<MessageArg>& arg) override;
    // Plays the pop-up again without resetting.
    void BeginShow();

protected:
    void OnAwake() override;
    void OnStart() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void ShowTip(const std::optional<std::string>& text);
    void ResetPanel();
    void PlayFadingAction();
};
