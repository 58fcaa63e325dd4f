#pragma once

// Registers the lobby's windows with the hooks the lower layers call upward:
// the waiting overlay of the network layer (which the battle manager and the
// local server emulation reach through the same hooks), the login queue of
// the login sequence, the mode buttons of the main window for the loading
// runs. The application calls Install at start-up, after the window layer's
// hooks.
struct ScreenHooks {
    static void Install();
    // Puts back what Install replaced of the network layer's and the login
    // sequence's hooks (tools and tests).
    static void Uninstall();
};
