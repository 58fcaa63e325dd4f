#pragma once

// Registers the lobby's windows with the hooks the lower layers call upward:
// the waiting overlay of the network layer, the login queue of the login
// sequence, the mode buttons of the main window for the loading runs. The
// application calls Install at start-up, after the window layer's hooks.
struct ScreenHooks {
    static void Install();
};
