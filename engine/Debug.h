#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// "Error", "Assert", "Warning", "Log" or "Exception".
const char* LogTypeName(LogType type);

// The engine's log. Every line goes to standard error at once and to the
// subscribers of the log-message event (the on-screen log display listens
// there). Handlers always run on the main thread: a line logged by another
// thread (a network worker) reaches them when the frame loop next calls
// DispatchPending. The event has its own tiny handler list so the engine
// needs nothing from the game's core helpers.
class Debug {
public:
    // (message, stack or detail text, type)
    using LogHandler = std::function<void(const std::string&, const std::string&, LogType)>;
    using Token = std::uint64_t;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Logs an exception caught by the engine; context names where it left
    // (for example the object and hook).
    static void LogException(const std::exception& error, const std::string& context = {});
    static void LogException(const std::string& what, const std::string& context = {});

    // The log-message event. Handlers run in subscription order over a copy
    // of the list, so a handler may subscribe or unsubscribe while it runs.
    // A handler that throws is dropped from that walk and does not stop the
    // others; nothing it logs in turn reaches the handlers again (no loops).
    static Token AddLogHandler(LogHandler handler);
    static bool RemoveLogHandler(Token token);

    // Standard-error echo; tests switch it off to keep their output readable.
    static void SetEchoToStderr(bool echo);

    // Main-thread side: the calling thread becomes the main thread, and the
    // lines other threads logged are handed to the handlers.
    static void SetMainThread();
    static void DispatchPending();

private:
    static void Write(const std::string& message, const std::string& detail, LogType type);
    static void Dispatch(const std::string& message, const std::string& detail, LogType type);
};

} // namespace Engine
