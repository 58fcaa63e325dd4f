/*
 * Writes log lines to stderr and passes them to registered handlers on the main thread. A line
 * from the main thread is dispatched at once; one from another thread is echoed at once but queued
 * until the main thread calls DispatchPending. One mutex guards the shared state and is released
 * before handlers run, so a handler may itself log or add and remove handlers.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    struct Entry {
        Debug::Token token;
        Debug::LogHandler handler;
    };
    std::vector<Entry> handlers;
    Debug::Token lastToken = 0;
    bool echo = true;
    // Starts as whichever thread first touches the log; SetMainThread corrects it when that is not
    // the frame loop's thread.
    std::thread::id mainThread = std::this_thread::get_id();
    struct Line {
        std::string message;
        std::string detail;
        LogType type;
    };
    std::vector<Line> fromOtherThreads;
};

LogState& State()
{
    static LogState state;
    return state;
}

// Kept per thread and read without the mutex; set while handlers are running.
thread_local bool tDispatching = false;

} // namespace

const char* LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(const std::string& message) { Write(message, {}, LogType::Log); }
void Debug::LogWarning(const std::string& message) { Write(message, {}, LogType::Warning); }
void Debug::LogError(const std::string& message) { Write(message, {}, LogType::Error); }

void Debug::LogException(const std::exception& error, const std::string& context)
{
    LogException(std::string(error.what()), context);
}

void Debug::LogException(const std::string& what, const std::string& context)
{
    // Context "Load" and error "bad file" give the message "Load: bad file", with "Load" as the
    // detail.
    Write(context.empty() ? what : context + ": " + what, context, LogType::Exception);
}

Debug::Token Debug::AddLogHandler(LogHandler handler)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Counting up before use makes the first token 1, and removal never frees a token for reuse.
    Token token = ++s.lastToken;
    s.handlers.push_back({token, std::move(handler)});
    return token;
}

bool Debug::RemoveLogHandler(Token token)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto it = s.handlers.begin(); it != s.handlers.end(); ++it) {
        if (it->token == token) {
            s.handlers.erase(it);
            return true;
        }
    }
    return false;
}

void Debug::SetEchoToStderr(bool echo)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Debug::SetMainThread()
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

void Debug::Write(const std::string& message, const std::string& detail, LogType type)
{
    LogState& s = State();
    {
        // The inner block ends the lock before Dispatch, which locks the same non-recursive mutex
        // and would otherwise deadlock.
        std::lock_guard lock(s.mutex);
        if (s.echo)
            std::fprintf(stderr, "%s: %s\n", LogTypeName(type), message.c_str());
        if (std::this_thread::get_id() != s.mainThread) {
            s.fromOtherThreads.push_back({message, detail, type});
            return;
        }
    }
    Dispatch(message, detail, type);
}

void Debug::DispatchPending()
{
    LogState& s = State();
    std::vector<LogState::Line> lines;
    {
        std::lock_guard lock(s.mutex);
        // On another thread the queue is left untouched for the main thread to collect.
        if (std::this_thread::get_id() != s.mainThread)
            return;
        // Swapping empties the queue in one short step; lines queued while these are dispatched
        // wait for the next call.
        lines.swap(s.fromOtherThreads);
    }
    for (const auto& line : lines)
        Dispatch(line.message, line.detail, line.type);
}

void Debug::Dispatch(const std::string& message, const std::string& detail, LogType type)
{
    if (tDispatching)
        return; // a handler's own log lines do not loop back into the handlers
    LogState& s = State();
    std::vector<LogState::Entry> snapshot;
    {
        std::lock_guard lock(s.mutex);
        // Handlers run from a copy, so adding or removing one during dispatch cannot break the
        // loop; one removed meanwhile still gets this line.
        snapshot = s.handlers;
    }
    tDispatching = true;
    for (const auto& entry : snapshot) {
        // Catching around each handler lets the rest still run and makes sure the flag is cleared
        // afterwards; left set, it would silence the handlers on this thread.
        try {
            entry.handler(message, detail, type);
        } catch (...) {
            // A broken log listener must not take the log down with it.
        }
    }
    tDispatching = false;
}

} // namespace Engine
