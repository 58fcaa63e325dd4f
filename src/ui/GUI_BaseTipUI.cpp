/*
 * Runs a tip as a chain of tweens: ShowTip resets the panel and starts the scale tween, whose end
 * starts the slide and the fade. The end of the slide asks for the next message, which may lead
 * back into ShowTip.
 */
#include "ui/GUI_BaseTipUI.h"

#include "engine/Text.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenScale.h"
#include "ui/GUI_WindowNeeds.h"

void GUI_BaseTipUI::OnStart()
{
    if (Content)
        Content->SetText(ShownText());
}

void GUI_BaseTipUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("Content", Content);
    needs.Field("TweenAlpha", TweenAlpha);
    needs.Field("TweenScale", TweenScale);
    needs.Field("TweenPostion", TweenPostion);
}

void GUI_BaseTipUI::ShowTip(const std::optional<std::string>& text)
{
    if (!text || text->empty()) {
        HideWindow();
        return;
    }
    // Comes before the text is stored, because ResetPanel clears the stored text as well.
    ResetPanel();
    ShownText() = *text;
    if (Content)
        Content->SetText(ShownText());
    BeginShow();
}

void GUI_BaseTipUI::ResetPanel()
{
    ShownText().clear();
    if (Content)
        Content->SetText("");
    if (TweenAlpha)
        TweenAlpha->ResetToBeginning();
    if (TweenScale)
        TweenScale->ResetToBeginning();
    if (TweenPostion)
        TweenPostion->ResetToBeginning();
}

void GUI_BaseTipUI::BeginShow()
{
    if (!TweenScale)
        return;
    // The callback holds a Ref and tests it, since the tip may be gone when the tween ends.
    Engine::Ref<GUI_BaseTipUI> self(this);
    TweenScale->PlayForward([self] {
        if (GUI_BaseTipUI* tip = self.Get())
            tip->PlayFadingAction();
    });
}

void GUI_BaseTipUI::PlayFadingAction()
{
    if (TweenPostion) {
        Engine::Ref<GUI_BaseTipUI> self(this);
        TweenPostion->PlayForward([self] {
            if (GUI_BaseTipUI* tip = self.Get())
                tip->ShowNextMessage();
        });
    }
    if (TweenAlpha)
        TweenAlpha->PlayForward();
}
