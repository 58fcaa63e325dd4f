#pragma once

#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/Ref.h"

// A notice window whose confirm button closes it.
class AfterUnlockUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "AfterUnlockUI";

    Engine::Ref<Engine::Button> buttonConfirm;

    void OnConfrimClick();

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
    void OnAwake() override;
};
