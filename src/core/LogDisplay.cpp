/*
 * Collects log lines and draws them. The handler added on enabling formats each message and
 * appends it under the mutex, and the token it returned is what disabling needs to remove it. Each
 * GUI pass draws from a copy of the list.
 */
#include "core/LogDisplay.h"

#include "engine/ClassRegistry.h"
#include "engine/Color.h"
#include "engine/Drawing.h"
#include "engine/Rect.h"

#include <algorithm>

namespace {

constexpr int kFontSize = 22;
constexpr float kLineHeight = kFontSize * 1.25f;

} // namespace

void LogDisplay::RegisterClass() { Engine::ClassRegistry::Register<LogDisplay>("LogDisplay"); }

std::vector<std::string> LogDisplay::Lines() const
{
    std::lock_guard lock(mutex_);
    return {_logs.begin(), _logs.end()};
}

void LogDisplay::OnEnable()
{
    token_ = Engine::Debug::AddLogHandler([this](const std::string& message, const std::string& stackTrace,
                                                 Engine::LogType type) { OnLog(message, stackTrace, type); });
}

void LogDisplay::OnDisable()
{
    Engine::Debug::RemoveLogHandler(token_);
    token_ = 0;
}

void LogDisplay::OnLog(const std::string& message, const std::string& stackTrace, Engine::LogType type)
{
    std::string line = std::string(Engine::LogTypeName(type)) + ":" + message;
    if (type == Engine::LogType::Exception)
        line += "\n" + stackTrace;
    std::lock_guard lock(mutex_);
    _logs.push_back(std::move(line));
    // With a limit of 50, the 51st line pushes out the first. A negative limit counts as 0; cast
    // directly it would become a huge size and nothing would be dropped.
    while (_logs.size() > static_cast<std::size_t>(std::max(_maxCount, 0)))
        _logs.pop_front();
}

void LogDisplay::OnGUI()
{
    // Drawing from a copy leaves the mutex free, so a message logged while drawing does not lock
    // it a second time on this thread.
    const std::vector<std::string> lines = Lines();
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    _scroll = Engine::Drawing::BeginScrollView({0.0f, 0.0f, width, height}, _scroll);
    float y = 0.0f;
    for (const std::string& line : lines) {
        // A line with two line breaks takes three rows, 3 * 27.5 = 82.5 high, so a stack trace
        // does not overlap the next line.
        const auto rows = 1 + std::count(line.begin(), line.end(), '\n');
        const float lineHeight = kLineHeight * static_cast<float>(rows);
        Engine::Drawing::Text({0.0f, y, width, lineHeight}, line, Engine::Color::Red(), kFontSize);
        y += lineHeight;
    }
    Engine::Drawing::EndScrollView();
}
