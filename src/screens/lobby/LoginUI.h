#pragma once

#include "engine/Ref.h"
#include "ui/GUI_Window.h"

#include <cstdint>
#include <string>

namespace Engine {
class Button;
}

// A login window: its start button runs the server login and, when it
// succeeds, loads the lobby scene; a failed login leaves the window open for
// another try. The start button can be pressed again once the platform has
// logged in. The window manager never opens it by name: a scene or a tool
// places its template.
class LoginUI : public GUI_Window {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> startButton;

    // Bound to buttons on the template: the login, and the lobby without one.
    void StartGame();
    void EnterGame();

    void OnPlatformLogin(const std::string& data);
    void OnFinished(bool ok);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void SetStartInteractable(bool interactable);
    void StopListeningToLogin();

    std::uint64_t finishedToken_ = 0;
};
