#pragma once

// Registers the window layer with the hooks the lower layers call upward
// (src/shell/ShellHooks.h, src/battle/BattleHooks.h,
// src/data/DataCenterHooks.h): the window manager's init, show, find and
// hide by name, the unload sweep and the waiting queue; the reminders'
// init; the interface objects below the window root that the tutorial
// shows and hides. The application calls Install at start-up.
struct UiHooks {
    static void Install();
    // Puts back what Install replaced (the lower layers' defaults when Install
    // found them), leaving the hooks that other parts registered.
    static void Uninstall();
};
