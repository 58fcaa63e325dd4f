#pragma once

#include "ui/GUI_Window.h"

#include <functional>
#include <string>

// A busy message, optionally with a seconds counter that ends after a
// time-out.
class GUI_NetworkBusyUI : public GUI_Window {
public:
    void ShowBusyInfo(const std::string& info);
    void ShowBusyInfo(const std::string& info, bool countTime);
    void ShowBusyInfo(const std::string& info, float countTime, std::function<void()> onTimeEnd);
    void ShowBusyInfo(const std::string& info, const std::string& msgFormat, bool countTime);
};
