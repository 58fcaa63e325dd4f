/*
 * Runs a list of steps as one coroutine that polls the current step, turns its progress into a
 * share of the whole and yields until the next pass. StartProcessors gives each run a number; the
 * coroutine keeps its own copy and leaves once the two differ, since a step or a listener may
 * start another run in the middle of a pass. The index and the step list are shared between runs,
 * so a superseded coroutine must not touch them. Otherwise a run ends through OnLoadEnd or, on a
 * failed step, EndRunWithFailure.
 */
#include "shell/PL_Manager.h"

#include <utility>

#include "core/MessageBoxType.h"
#include "core/SceneId.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "shell/ILoadingWindow.h"
#include "shell/ShellHooks.h"

namespace ProgressLoading {

namespace {

constexpr const char* kLoadingWindow = "PL_LoadingUI";

// Releases the loaded resources nothing uses any more.
void ReleaseUnusedResources() { Engine::Resources::UnloadUnusedAssets(); }

} // namespace

PL_Manager* PL_Manager::Instance() { return instance_.Get(); }

void PL_Manager::Awake()
{
    // The first manager stays the instance; a later one returns here and is not kept across
    // scenes.
    if (instance_)
        return;
    instance_ = Engine::Ref<PL_Manager>(this);
    Engine::DontDestroyOnLoad(gameObject());
}

void PL_Manager::OnDestroy()
{
    // The destruction of a later manager must not clear the first one's reference.
    if (instance_.Get() == this)
        instance_ = nullptr;
}

void PL_Manager::ClearProcessors()
{
    // A finished run leaves the index past the end; this puts it back on the first step.
    _CurrentLoadingIdx = 0;
    _ProcessorList.clear();
}

void PL_Manager::AddProcessor(std::shared_ptr<PL_LoadingProcessor> processor)
{
    if (!processor) {
        Engine::Debug::LogError("PL_Manager: a loading step that is none is not added");
        return;
    }
    _ProcessorList.push_back(std::move(processor));
}

void PL_Manager::StartProcessors(bool showLoadingUI)
{
    if (_ProcessorList.empty())
        return;
    if (loading_.IsRunning()) {
        StopRoutine(loading_);
        _CurrentLoadingIdx = 0;
    }
    ++run_;
    _LoadingPeace = 1.0f / static_cast<float>(_ProcessorList.size());
    _Progress = 0.0f;
    _UI = showLoadingUI;
    if (showLoadingUI)
        OpenLoadingUI();
    SendStartMsg.Invoke(LoadingIndex::Start);
    loading_ = StartRoutine(Loading(run_));
}

std::shared_ptr<PL_LoadingProcessor> PL_Manager::CurrentProcessor() const
{
    if (_CurrentLoadingIdx < 0 || _CurrentLoadingIdx >= static_cast<int>(_ProcessorList.size()))
        return nullptr;
    return _ProcessorList[static_cast<std::size_t>(_CurrentLoadingIdx)];
}

Engine::Routine PL_Manager::Loading(std::uint64_t run)
{
    float total = 0.0f;
    if (auto first = CurrentProcessor())
        first->Begin();
    // A step may start another run from its calls: this one then leaves.
    if (run != run_)
        co_return;
    while (true) {
        if (total >= 1.0f) {
            OnLoadEnd();
            co_return;
        }
        // The shared pointer keeps the step alive even if its own call clears the list.
        std::shared_ptr<PL_LoadingProcessor> step = CurrentProcessor();
        if (step) {
            float p = step->Load();
            if (run != run_)
                co_return;
            if (step->Failed()) {
                EndRunWithFailure();
                co_return;
            }
            // With four steps, index 1 at half progress gives 1 * 0.25 + 0.5 * 0.25 = 0.375.
            total = static_cast<float>(_CurrentLoadingIdx) * _LoadingPeace + p * _LoadingPeace;
            if (p >= 1.0f) {
                step->End();
                if (run != run_)
                    co_return;
                ++_CurrentLoadingIdx;
                if (auto next = CurrentProcessor())
                    next->Begin();
                if (run != run_)
                    co_return;
            }
        }
        // Set exactly, because shares such as 1/3 may not add up to 1 in float. The full bar is
        // raised first; the next pass then calls OnLoadEnd.
        if (_CurrentLoadingIdx >= static_cast<int>(_ProcessorList.size()))
            total = 1.0f;
        _Progress = total;
        SendProgressChangedMsg.Invoke(total);
        if (run != run_)
            co_return;
        co_await nullptr;
    }
}

void PL_Manager::EndRunWithFailure()
{
    Engine::Debug::LogError("PL_Manager: a loading step cannot go on; the loading run ends");
    if (_UI)
        CloseLoadingUI();
    ShellHooks::ShowMessage(
        TextLocalization::GetLocalizationText(TextId::SceneLoadFail), MessageBoxType::Confirm,
        [] { Engine::SceneManager::LoadScene(static_cast<int>(SceneId::Start)); }, {});
}

void PL_Manager::OpenLoadingUI()
{
    // A window that was not shown must not leave an older reference behind for CloseLoadingUI.
    if (!ShellHooks::ShowWindowWithName(kLoadingWindow))
        LoadingUI = nullptr;
}

void PL_Manager::SetLoadingUI(Engine::Behaviour* window) { LoadingUI = Engine::Ref<Engine::Behaviour>(window); }

void PL_Manager::CloseLoadingUI()
{
    Engine::Behaviour* window = LoadingUI.Get();
    if (window == nullptr)
        return;
    if (auto* loading = dynamic_cast<ILoadingWindow*>(window))
        loading->RemoveBackground();
    // Cleared before the hide hook runs, so a nested CloseLoadingUI returns at the check above.
    LoadingUI = nullptr;
    ShellHooks::HideWindowWithName(kLoadingWindow);
}

void PL_Manager::OnProgressChanged(float p)
{
    _Progress = p;
    SendProgressChangedMsg.Invoke(p);
}

Engine::Routine PL_Manager::_CloseLoadingUI()
{
    co_await nullptr;
    co_await nullptr;
    CloseLoadingUI();
}

void PL_Manager::OnLoadEnd()
{
    ReleaseUnusedResources();
    ShellHooks::ShowWaitingQueue();
    if (_UI)
        CloseLoadingUI();
}

} // namespace ProgressLoading
