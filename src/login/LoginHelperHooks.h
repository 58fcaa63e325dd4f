#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The windows that the login sequence opens: they live in higher layers,
// which register them at start-up; until then each one logs what it would
// show. Main thread only.
struct LoginHelperHooks {
    // A message box with this text and a single confirm button that quits
    // the application (server maintenance, version update).
    static std::function<void(const std::string& text)> ShowQuitMessageBox;
    // The login-queue window: opened once, later calls update the number.
    static std::function<void(std::uint32_t playerCount)> ShowLoginQueue;
    // Closes the login-queue window if it is open.
    static std::function<void()> CloseLoginQueue;

    // Puts the logging defaults back.
    static void ResetToDefaults();
};
