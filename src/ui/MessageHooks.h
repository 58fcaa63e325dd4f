#pragma once

// Registers the message service with the hooks the lower layers call upward:
// the network layer's error tips (by result code and by text or tag), the
// login's quit box (one confirm button that quits the application), and the
// message boxes of the battle and the shell. A fault inside the service is
// logged and ends only that call.
struct MessageHooks {
    static void Install();
    // Puts back what Install replaced, leaving the other hooks alone.
    static void Uninstall();
};
