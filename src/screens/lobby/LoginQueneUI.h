#pragma once

#include "engine/Ref.h"
#include "ui/GUI_Window.h"

#include <cstdint>

namespace Engine {
class Text;
}

// The login queue ("LoginQueneUI"): while the login server makes the player
// wait, the number of players ahead. One window for a whole wait; later
// notices only change the number. Main thread only.
class LoginQueneUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "LoginQueneUI";

    // Opens the window when it is not open, then shows the count.
    static void Show(std::uint32_t count);
    // Hides the open window.
    static void Close();

    static inline Engine::Ref<LoginQueneUI> current;

    // Set on the template.
    Engine::Ref<Engine::Text> number;

    void SetData(std::uint32_t count);

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
};
