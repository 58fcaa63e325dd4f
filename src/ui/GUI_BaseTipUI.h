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

// What the error tip and the plain tip share: a text that pops up (scale
// tween), then slides away (position tween) and fades (alpha tween); when it
// has slid away the next waiting message of the window's kind is shown in the
// same window, or the window hides. The template must set the text and all
// three tweens. Each tip keeps the text it shows in a field of its own.
class GUI_BaseTipUI : public GUI_BaseMessageUI {
public:
    Engine::Ref<Engine::Text> Content;
    Engine::Ref<GUI_TweenAlpha> TweenAlpha;
    Engine::Ref<GUI_TweenScale> TweenScale;
    Engine::Ref<GUI_TweenPosition> TweenPostion;

    // Plays the pop-up again without resetting.
    void BeginShow();

protected:
    // The tip's stored text.
    virtual std::string& ShownText() = 0;

    void OnStart() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
    // An empty or absent text hides the tip; any other is shown from the start.
    void ShowTip(const std::optional<std::string>& text);

private:
    void ResetPanel();
    void PlayFadingAction();
};
