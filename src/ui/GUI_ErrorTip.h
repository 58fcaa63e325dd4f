#pragma once

#include "ui/GUI_BaseTipUI.h"

#include <string>

// The error tip (the queue of error messages).
class GUI_ErrorTip : public GUI_BaseTipUI {
public:
    static constexpr const char* WindowClassName = "GUI_ErrorTip";

    std::string _ErrorInfo;

    // Shows the content of an error message; any other message shows none,
    // which hides the tip.
    void ShowMessage(const std::shared_ptr<MessageArg>& arg) override;

protected:
    void OnAwake() override;
    std::string& ShownText() override { return _ErrorInfo; }
};
