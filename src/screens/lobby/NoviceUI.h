#pragma once

#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/Ref.h"

// The tutorial-end window: its confirm button leads into the naming window
// in the guiding mode.
class NoviceUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "NoviceUI";

    Engine::Ref<Engine::Button> buttonConfirm;

    // Hides this window, opens "EditPlayerInfoUI" and puts it into the
    // guiding mode.
    void OnConfrimClick();

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
    void OnEnable() override;
    void OnDisable() override;
};
