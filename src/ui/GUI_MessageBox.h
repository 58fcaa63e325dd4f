#pragma once

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/GUI_BaseMessageUI.h"
#include "ui/MessageBoxArg.h"

#include <memory>

namespace Engine {
class Image;
class Text;
} // namespace Engine

// The message box: a title, a message and one or two buttons (the button
// images ConfirmIcon and CancelIcon, bound to Confirm and Cancel on the
// template). A button runs its callback first, then the next waiting box is
// shown in the same window, or the window hides. Its template must set the
// message text and both buttons.
class GUI_MessageBox : public GUI_BaseMessageUI {
public:
    static constexpr const char* WindowClassName = "GUI_MessageBox";

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<Engine::Text> ConfirmLabel;
    Engine::Ref<Engine::Text> CancelLabel;
    Engine::Ref<Engine::Image> ConfirmIcon;
    Engine::Ref<Engine::Image> CancelIcon;
    std::shared_ptr<MessageBoxArg> _MessageArg;
    Engine::Vector3 origConfirmPos;
    Engine::Vector3 origCancelPos;

    // Shows a box message; any other message (or none) hides the window.
    void ShowMessage(const std::shared_ptr<MessageArg>& arg) override;

    // The buttons.
    void Confirm();
    void Cancel();
    // Hides the box without callbacks; waiting boxes stay queued.
    void OnButtonCloseClicked();

protected:
    void OnAwake() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
};
