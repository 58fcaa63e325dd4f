#pragma once

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Vector2.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

// A debug component that shows the last engine log lines on screen, oldest
// first, in red, in a scroll view as wide as the screen. It listens to the
// engine's log while it is enabled.
class LogDisplay : public Engine::Behaviour {
public:
    // Makes the class known to scene and template files as "LogDisplay".
    static void RegisterClass();

    // The kept lines, oldest first.
    std::vector<std::string> Lines() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    void OnLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    Engine::Vector2 _scroll;
    std::deque<std::string> _logs;
    int _maxCount = 50;

    // Log lines may come from worker threads; drawing reads them on the main one.
    mutable std::mutex mutex_;
    Engine::Debug::Token token_ = 0;
};
