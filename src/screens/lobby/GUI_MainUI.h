#pragma once

#include "ui/GUI_Window.h"

// The lobby's home window ("MainUI"). So far its music: the music "Main"
// plays while the window is enabled and stops when it is disabled.
class GUI_MainUI : public GUI_Window {
public:
    static constexpr const char* MusicName = "Main";

protected:
    void OnEnable() override;
    void OnDisable() override;
};
