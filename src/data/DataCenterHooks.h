#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The services of the application shell that the data store calls: they
// live in higher layers, which register them at start-up; until then each
// one logs what it would have done. Main thread only.
struct DataCenterHooks {
    // Hides the shown window of that name (nothing when none is shown).
    static std::function<void(const std::string& windowName)> HideWindowWithName;
    // Loads the scene of that build index.
    static std::function<void(int sceneId)> LoadScene;
    // Makes the function the alarm clock's source of the current local date
    // and time.
    static std::function<void(std::function<std::chrono::local_seconds()> now)> RegisterNowTimeFunction;
    // Whether the login sequence waits for an answer of this login command
    // (402, 406, 408, 409, 502, 508) now; the store keeps only what awaited
    // answers carry. The login sequence registers it; none: every answer.
    static std::function<bool(std::uint32_t command)> LoginAnswerAwaited;
    // The registered test, or true without one.
    static bool IsLoginAnswerAwaited(std::uint32_t command)
    {
        return !LoginAnswerAwaited || LoginAnswerAwaited(command);
    }

    // Puts the logging defaults back.
    static void ResetToDefaults();
};
