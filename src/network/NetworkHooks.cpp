/*
 * Gives the network layer's user-interface hooks working defaults, which write to the log or
 * return the text id unchanged. Callers can thus invoke them before anything else is installed,
 * and ResetToDefaults drops replacements again.
 */
#include "network/NetworkHooks.h"

#include "engine/Debug.h"

namespace Network {
namespace {

void LogWaitingAdd() { Engine::Debug::Log("waiting overlay: add"); }
void LogWaitingRemove() { Engine::Debug::Log("waiting overlay: remove"); }
void LogWaitingForceRemove() { Engine::Debug::Log("waiting overlay: clear"); }

bool LogErrorTipCode(int code, bool /*useDefaultMsg*/)
{
    Engine::Debug::LogWarning("error tip: ErrorCode_" + std::to_string(code));
    return true;
}

// Returns false for an empty text, which is not logged; the code variant reports true for every
// code.
bool LogErrorTipText(const std::string& text, bool /*msgAsTag*/)
{
    if (text.empty())
        return false;
    Engine::Debug::LogWarning("error tip: " + text);
    return true;
}

std::string TextIdItself(const std::string& id) { return id; }

} // namespace

// Set during static initialization, whose order between source files is not fixed, so install
// replacements only after main has started.
std::function<void()> NetworkHooks::WaitingAdd = LogWaitingAdd;
std::function<void()> NetworkHooks::WaitingRemove = LogWaitingRemove;
std::function<void()> NetworkHooks::WaitingForceRemove = LogWaitingForceRemove;
std::function<bool(int, bool)> NetworkHooks::ShowErrorTipCode = LogErrorTipCode;
std::function<bool(const std::string&, bool)> NetworkHooks::ShowErrorTipText = LogErrorTipText;
std::function<std::string(const std::string&)> NetworkHooks::LocalizedText = TextIdItself;

// Repeats the assignments above; a new hook needs its default in both places.
void NetworkHooks::ResetToDefaults()
{
    WaitingAdd = LogWaitingAdd;
    WaitingRemove = LogWaitingRemove;
    WaitingForceRemove = LogWaitingForceRemove;
    ShowErrorTipCode = LogErrorTipCode;
    ShowErrorTipText = LogErrorTipText;
    LocalizedText = TextIdItself;
}

} // namespace Network
