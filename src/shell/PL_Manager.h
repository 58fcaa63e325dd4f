#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/LoadingIndex.h"
#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// Runs loading steps one after the other with one progress bar: a scene
// component of the start scene, kept across scene changes. Each step has an
// equal share of the overall progress, filled by the step's own progress; a
// routine advances the current step once per rendered frame. A run opens the
// loading window "PL_LoadingUI" when asked to and closes it at its end.
//
// Callers build a run with ClearProcessors, AddProcessor per prepared step and
// StartProcessors(true). Starting a run while another runs stops the other.
// A step that fails (a scene that cannot be loaded) ends the run with a
// message box whose confirm goes back to the start scene. Main thread only.
class PL_Manager : public Engine::Behaviour {
public:
    using FloatDelegate = Event<float>;
    using IndexDelegate = Event<LoadingIndex>;

    Engine::Ref<Engine::GameObject> LoadingUIObject; // not used
    std::string LoadingSceneName;                    // not used
    // The loading window of the current run, while it is shown.
    Engine::Ref<Engine::Behaviour> LoadingUI;

    // The overall progress, raised once per pass of the run.
    FloatDelegate SendProgressChangedMsg;
    // The background a run shows (Start for every run), raised when it starts.
    IndexDelegate SendStartMsg;

    // The first manager that woke; none before and after it lived.
    static PL_Manager* Instance();

    void ClearProcessors();
    void AddProcessor(std::shared_ptr<PL_LoadingProcessor> processor);
    // Starts a run; nothing when there are no steps.
    void StartProcessors(bool showLoadingUI);

    // Shows the window "PL_LoadingUI"; the window hands itself over with
    // SetLoadingUI while it is shown.
    void OpenLoadingUI();
    // Removes the window's background and hides it, when it is there.
    void CloseLoadingUI();
    // Called by the loading window when it is enabled.
    void SetLoadingUI(Engine::Behaviour* window);
    void OnProgressChanged(float p);
    // Waits two frames, then does what CloseLoadingUI does.
    Engine::Routine _CloseLoadingUI();
    // The end of a run: unused resources released, the waiting windows
    // shown, the loading window closed.
    void OnLoadEnd();

    float Progress() const { return _Progress; }
    int CurrentLoadingIdx() const { return _CurrentLoadingIdx; }
    const std::vector<std::shared_ptr<PL_LoadingProcessor>>& Processors() const { return _ProcessorList; }
    // Whether a run is going on.
    bool IsLoading() const { return loading_.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Loading(std::uint64_t run);
    // The current step, or none past the end of the list.
    std::shared_ptr<PL_LoadingProcessor> CurrentProcessor() const;
    // A step failed: the run ends with a message box.
    void EndRunWithFailure();

    std::vector<std::shared_ptr<PL_LoadingProcessor>> _ProcessorList;
    int _CurrentLoadingIdx = 0;
    float _Progress = 0.0f;
    bool _UI = false;
    float _LoadingPeace = 0.0f;

    Engine::RoutineHandle loading_;
    std::uint64_t run_ = 0; // counts runs, so a stopped run's routine leaves

    static inline Engine::Ref<PL_Manager> instance_;
};

} // namespace ProgressLoading
