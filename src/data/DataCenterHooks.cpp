#include "data/DataCenterHooks.h"

#include "engine/Debug.h"

namespace {

void LogHide(const std::string& windowName)
{
    Engine::Debug::Log("DataCenter: hide window " + windowName + " (no window manager registered)");
}

void LogLoadScene(int sceneId)
{
    Engine::Debug::Log("DataCenter: load scene " + std::to_string(sceneId) + " (no scene manager registered)");
}

void IgnoreNowTime(std::function<std::chrono::local_seconds()>) {}

} // namespace

std::function<void(const std::string&)> DataCenterHooks::HideWindowWithName = LogHide;
std::function<void(int)> DataCenterHooks::LoadScene = LogLoadScene;
std::function<void(std::function<std::chrono::local_seconds()>)> DataCenterHooks::RegisterNowTimeFunction =
    IgnoreNowTime;
std::function<bool(std::uint32_t)> DataCenterHooks::LoginAnswerAwaited;

void DataCenterHooks::ResetToDefaults()
{
    HideWindowWithName = LogHide;
    LoadScene = LogLoadScene;
    RegisterNowTimeFunction = IgnoreNowTime;
    // Left empty rather than given a default: IsLoginAnswerAwaited reads an empty slot as yes.
    LoginAnswerAwaited = nullptr;
}
