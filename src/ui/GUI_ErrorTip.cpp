#include "ui/GUI_ErrorTip.h"

#include "engine/Text.h"
#include "ui/ErrorTipArg.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenScale.h"
#include "ui/GUI_WindowNeeds.h"

void GUI_ErrorTip::OnAwake() { MessageType = EMessageType::MESSAGE_TYPE_ERROR; }

void GUI_ErrorTip::OnStart()
{
    if (Content)
        Content->SetText(_ErrorInfo);
}

void GUI_ErrorTip::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("Content", Content);
    needs.Field("TweenAlpha", TweenAlpha);
    needs.Field("TweenScale", TweenScale);
    needs.Field("TweenPostion", TweenPostion);
}

void GUI_ErrorTip::ShowMessage(const std::shared_ptr<MessageArg>& arg)
{
    std::optional<std::string> text;
    if (dynamic_cast<const ErrorTipArg*>(arg.get()) != nullptr)
        text = arg->MessageContent;
    ShowTip(text);
}

void GUI_ErrorTip::ShowTip(const std::optional<std::string>& text)
{
    if (!text || text->empty()) {
        HideWindow();
        return;
    }
    ResetPanel();
    _ErrorInfo = *text;
    if (Content)
        Content->SetText(_ErrorInfo);
    BeginShow();
}

void GUI_ErrorTip::ResetPanel()
{
    _ErrorInfo.clear();
    if (Content)
        Content->SetText("");
    if (TweenAlpha)
        TweenAlpha->ResetToBeginning();
    if (TweenScale)
        TweenScale->ResetToBeginning();
    if (TweenPostion)
        TweenPostion->ResetToBeginning();
}

void GUI_ErrorTip::BeginShow()
{
    if (!TweenScale)
        return;
    Engine::Ref<GUI_ErrorTip> self(this);
    TweenScale->PlayForward([self] {
        if (GUI_ErrorTip* tip = self.Get())
            tip->PlayFadingAction();
    });
}

void GUI_ErrorTip::PlayFadingAction()
{
    if (TweenPostion) {
        Engine::Ref<GUI_ErrorTip> self(this);
        TweenPostion->PlayForward([self] {
            if (GUI_ErrorTip* tip = self.Get())
                tip->ShowNextMessage();
        });
    }
    if (TweenAlpha)
        TweenAlpha->PlayForward();
}
