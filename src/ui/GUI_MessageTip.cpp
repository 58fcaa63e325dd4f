#include "ui/GUI_MessageTip.h"

#include "engine/Text.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenScale.h"
#include "ui/GUI_WindowNeeds.h"

void GUI_MessageTip::OnAwake() { MessageType = EMessageType::MESSAGE_TYPE_COMMON; }

void GUI_MessageTip::OnStart()
{
    if (Content)
        Content->SetText(Message);
}

void GUI_MessageTip::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("Content", Content);
    needs.Field("TweenAlpha", TweenAlpha);
    needs.Field("TweenScale", TweenScale);
    needs.Field("TweenPostion", TweenPostion);
}

void GUI_MessageTip::ShowMessage(const std::shared_ptr<MessageArg>& arg)
{
    std::optional<std::string> text;
    if (arg)
        text = arg->MessageContent;
    ShowTip(text);
}

void GUI_MessageTip::ShowTip(const std::optional<std::string>& text)
{
    if (!text || text->empty()) {
        HideWindow();
        return;
    }
    ResetPanel();
    Message = *text;
    if (Content)
        Content->SetText(Message);
    BeginShow();
}

void GUI_MessageTip::ResetPanel()
{
    Message.clear();
    if (Content)
        Content->SetText("");
    if (TweenAlpha)
        TweenAlpha->ResetToBeginning();
    if (TweenScale)
        TweenScale->ResetToBeginning();
    if (TweenPostion)
        TweenPostion->ResetToBeginning();
}

void GUI_MessageTip::BeginShow()
{
    if (!TweenScale)
        return;
    Engine::Ref<GUI_MessageTip> self(this);
    TweenScale->PlayForward([self] {
        if (GUI_MessageTip* tip = self.Get())
            tip->PlayFadingAction();
    });
}

void GUI_MessageTip::PlayFadingAction()
{
    if (TweenPostion) {
        Engine::Ref<GUI_MessageTip> self(this);
        TweenPostion->PlayForward([self] {
            if (GUI_MessageTip* tip = self.Get())
                tip->ShowNextMessage();
        });
    }
    if (TweenAlpha)
        TweenAlpha->PlayForward();
}
