#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/GUI_Window.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

// The busy message ("NetworkBusyUI"), optionally with a seconds counter
// ("message 0s", "message 1s", ...) that ends after a time-out: the time-out
// callback runs and the window hides.
class GUI_NetworkBusyUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "NetworkBusyUI";

    // {0} the message, {1} the seconds counted.
    std::string DefaultFormat = "{0}{1}s";
    // Set on the template.
    Engine::Ref<Engine::Text> BusyText;

    std::string _Message;
    bool _CoutingTime = false;
    int _BusyCount = 0;
    float _CountTime = 0.0f; // the time-out in seconds; 0 or less: none
    std::function<void()> _OnTimeEnd;

    // The message alone.
    void ShowBusyInfo(const std::string& info);
    // The message, with a counter when countTime is set. A counter already
    // running stops first.
    void ShowBusyInfo(const std::string& info, bool countTime);
    // A counter that runs onTimeEnd and hides the window once it has passed
    // countTime seconds.
    void ShowBusyInfo(const std::string& info, float countTime, std::function<void()> onTimeEnd);
    // The message with another counter format.
    void ShowBusyInfo(const std::string& info, const std::string& msgFormat, bool countTime);

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    Engine::Routine CountTime();

    Engine::RoutineHandle counting_;
};
