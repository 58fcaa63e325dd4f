#pragma once

#include "ui/GUI_Window.h"

// The lobby's home window ("MainUI"). So far its music: the music "Main"
// plays while the window is enabled and stops when it is disabled.
class GUI_MainUI : public GUI_Window {
public:
    static constexpr const char* MusicName = "Main";

    // Registers the window's side of the loading runs (the mode button that
    // starts the selected room's mode again).
    static void InstallHooks();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
