#include "engine/Debug.h"

#include <cstdio>
#include <mutex>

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
};

LogState& State()
{
    static LogState state;
    return state;
}

thread_local bool tDispatching = false;

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    case LogType::Exception: return "exception: ";
    }
    return "";
}

} // namespace

void Debug::Log(const std::string& message) { Write(message, {}, LogType::Log); }
void Debug::LogWarning(const std::string& message) { Write(message, {}, LogType::Warning); }
void Debug::LogError(const std::string& message) { Write(message, {}, LogType::Error); }

void Debug::LogException(const std::exception& error, const std::string& context)
{
    LogException(std::string(error.what()), context);
}

void Debug::LogException(const std::string& what, const std::string& context)
{
    Write(context.empty() ? what : context + ": " + what, context, LogType::Exception);
}

Debug::Token Debug::AddLogHandler(LogHandler handler)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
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

void Debug::Write(const std::string& message, const std::string& detail, LogType type)
{
    LogState& s = State();
    std::vector<LogState::Entry> snapshot;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo)
            std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());
        if (tDispatching)
            return;
        snapshot = s.handlers;
    }
    tDispatching = true;
    for (const auto& entry : snapshot) {
        try {
            entry.handler(message, detail, type);
        } catch (...) {
            // A broken log listener must not take the log down with it.
        }
    }
    tDispatching = false;
}

} // namespace Engine
