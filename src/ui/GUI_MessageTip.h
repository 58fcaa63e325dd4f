#pragma once

#include "ui/GUI_BaseTipUI.h"

#include <string>

// The plain tip (the queue of common messages).
class GUI_MessageTip : public GUI_BaseTipUI {
public:
    static constexpr const char* WindowClassName = "GUI_MessageTip";

    std::string Message;

    // Shows the content of any message (an empty one hides the tip).
    void ShowMessage(const std::shared_ptr<MessageArg>& arg) override;

protected:
    void OnAwake() override;
    std::string& ShownText() override { return Message; }
};
