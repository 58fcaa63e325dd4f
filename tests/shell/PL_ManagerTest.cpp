/*
 * Drives a loading manager through scripted steps, one frame at a time, and checks which calls it
 * makes, in what order, and which progress values it reports. Run hands over a list of steps and
 * starts it, and Frames then advances the engine. Starting already performs the first pass, so the
 * first step is loaded before any frame has gone by. The results gather in the shared log,
 * progress and messages lists, which a test clears beforehand when it wants to look at one run
 * alone.
 */
#include "LoadingTestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/ILoadingWindow.h"
#include "shell/PL_AssetLoading.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_GameFastprocess.h"
#include "shell/PL_NextRoundLoading.h"

namespace {

using ProgressLoading::PL_AsyncSceneLoader;
using ProgressLoading::PL_LoadingProcessor;
using ProgressLoading::PL_Manager;
using Steps = std::vector<std::shared_ptr<PL_LoadingProcessor>>;

using PL_ManagerTest = LoadingTest;

TEST_F(PL_ManagerTest, ThreeInstantStepsFillAShareAFrameAndEndOnTheFourth)
{
    // Each step reports 1 the first time it is loaded. Step a is used up by the start itself, b
    // and c take the first two frames, and the third frame only ends the run.
    Run({Step("a", {1}), Step("b", {1}), Step("c", {1})});
    Frames(3);

    // The next step begins in the pass in which the previous one ended; the
    // run ends one frame after the last step.
    std::vector<std::string> expected = {"Show PL_LoadingUI", "Start Start",       "Begin a",     "Load a", "End a",
                                         "Begin b",           "Progress 0.333333", "-- frame",    "Load b", "End b",
                                         "Begin c",           "Progress 0.666667", "-- frame",    "Load c", "End c",
                                         "Progress 1.000000", "-- frame",          "WaitingQueue"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_FALSE(manager->IsLoading());
}

// The overall progress is the number of finished steps plus the value of the running one, divided
// by the number of steps. Four steps with the last one at 0.5 give (3 + 0.5) / 4 = 0.875.
struct ShareCase {
    std::vector<std::vector<float>> steps; // each step's values, one per frame
    float last;                            // the last progress before the run ends or stays
};

TEST_F(PL_ManagerTest, EachStepFillsItsShareWithItsOwnProgress)
{
    // The last case shows that a value above 1 is not cut down before it is shared out: the second
    // step brings the total to (1 + 2) / 3 = 1. Had the third step been loaded with its 0, the
    // last value would be 2 / 3.
    const std::vector<ShareCase> cases = {
        {{{1}, {0.5f}}, 0.75f},
        {{{0.25f}}, 0.25f},
        {{{1}, {1}, {1}, {0.5f}}, 0.875f},
        {{{1}, {2.0f}, {0}}, 1.0f}, // beyond 1 ends the step, and the run too
    };
    for (const ShareCase& c : cases) {
        Steps steps;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            steps.push_back(Step(std::to_string(i), c.steps[i]));
        // Must come before Run, which already reports the first step's value. A run left
        // unfinished by the previous case is replaced by the new one.
        progress.clear();
        Run(steps);
        Frames(static_cast<int>(c.steps.size()));
        ASSERT_FALSE(progress.empty());
        EXPECT_FLOAT_EQ(progress.back(), c.last) << "steps: " << c.steps.size();
    }
}

TEST_F(PL_ManagerTest, AnEmptyListStartsNothing)
{
    // With no steps there is no window, no start message and no end of a run, so the log holds
    // nothing but the frame markers.
    manager->ClearProcessors();
    manager->StartProcessors(true);
    Frames(2);

    EXPECT_EQ(log, (std::vector<std::string>{"-- frame", "-- frame"}));
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(PL_ManagerTest, ARunWithoutTheWindowNeitherShowsNorHidesIt)
{
    Run({Step("a", {1})}, false);
    // The first frame ends the run; the second shows that the end is not reported again.
    Frames(2);

    EXPECT_EQ(std::count(log.begin(), log.end(), "Show PL_LoadingUI"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hide PL_LoadingUI"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 1);
}

// A loading window that hands itself to the manager when it is enabled.
class FakeLoadingWindow : public Engine::Behaviour, public ProgressLoading::ILoadingWindow {
public:
    void RemoveBackground() override { ++removed; }
    int removed = 0;

protected:
    // Runs while the window is being created inside the ShowWindowWithName hook, so the manager
    // knows its window before Run returns.
    void OnEnable() override
    {
        if (PL_Manager* m = PL_Manager::Instance())
            m->SetLoadingUI(this);
    }
};

TEST_F(PL_ManagerTest, TheEndOfARunRemovesTheBackgroundAndHidesTheWindowItShowed)
{
    Engine::Ref<FakeLoadingWindow> window;
    ShellHooks::ShowWindowWithName = [&](const std::string& name) {
        log.push_back("Show " + name);
        window = Engine::GameObject::Create(name)->AddComponent<FakeLoadingWindow>();
        return true;
    };
    Run({Step("a", {1})});
    ASSERT_TRUE(window);
    // The manager holds the window only for the length of the run: it is set here and empty again
    // after the end.
    EXPECT_EQ(manager->LoadingUI.Get(), window.Get());
    Frames(2);

    EXPECT_EQ(window->removed, 1);
    EXPECT_EQ(LastCall(), "Hide PL_LoadingUI");
    EXPECT_FALSE(manager->LoadingUI);
}

TEST_F(PL_ManagerTest, TheSceneStepReportsTheLoadThenHoldsAt099ForTwoFrames)
{
    // Holds the number of progress values reported when Main finished loading. That number splits
    // the progress list into the part before the load and the part after it.
    std::vector<float> atLoaded;
    Engine::SceneManager::SceneLoaded().Add([&](const Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.name == "Main")
            atLoaded.push_back(static_cast<float>(progress.size()));
    });
    auto scene = std::make_shared<PL_AsyncSceneLoader>();
    scene->Prepare("Main", 1);
    Run({scene});
    Frames(8);

    ASSERT_EQ(atLoaded.size(), 1u);
    std::size_t loadedAt = static_cast<std::size_t>(atLoaded[0]);
    ASSERT_GE(loadedAt, 2u);
    EXPECT_EQ(progress.front(), 0.0f);
    for (std::size_t i = 0; i < loadedAt; ++i)
        EXPECT_LE(progress[i], 1.0f) << i;
    // The step divides the engine's load progress by 0.91, so 0.9 is reported as about 0.989, just
    // below the 0.99 that follows. The search compares floats exactly and relies on the same
    // single-precision division on both sides.
    EXPECT_NE(std::find(progress.begin(), progress.begin() + static_cast<long>(loadedAt), 0.9f / 0.91f),
              progress.begin() + static_cast<long>(loadedAt));
    // After the load come two frames at 0.99, and only then the 1 that lets the run end.
    EXPECT_EQ(std::vector<float>(progress.begin() + static_cast<long>(loadedAt), progress.end()),
              (std::vector<float>{0.99f, 0.99f, 1.0f}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(LastCall(), "WaitingQueue");
    // The manager is kept across the load.
    EXPECT_EQ(PL_Manager::Instance(), manager);
}

TEST_F(PL_ManagerTest, ASceneThatCannotBeLoadedEndsTheRunWithABoxBackToTheStartScene)
{
    for (const char* name : {"Nowhere", "Broken", "Absent", ""}) {
        // Leaves the start scene first, so that the return to build index 0 at the end of the loop
        // is a real change of scene.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Main"));
        log.clear();
        messages.clear();
        auto scene = std::make_shared<PL_AsyncSceneLoader>();
        scene->Prepare(name, 1);
        auto after = Step("after", {1});
        Run({scene, after});
        Frames(4);

        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].type, MessageBoxType::Confirm);
        EXPECT_EQ(messages[0].text, "场景加载失败");
        EXPECT_FALSE(manager->IsLoading()) << name;
        // A failed scene stops the whole run: the step behind it never begins and the normal end
        // is not reported. The message box is the only way on.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Begin after"), 0) << name;
        EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 0) << name;
        EXPECT_EQ(std::count(log.begin(), log.end(), "Show PL_LoadingUI"), 1) << name;

        ASSERT_TRUE(messages[0].onConfirm);
        messages[0].onConfirm();
        Frames(1);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 0) << name;
    }
}

TEST_F(PL_ManagerTest, StartingARunWhileOneRunsStopsTheOldOne)
{
    // A step that stays at 0.2 never finishes, so the old run is certainly still going when the
    // new one starts.
    Run({Step("old", {0.2f})});
    Frames(2);
    log.clear();
    progress.clear();

    Run({Step("new", {1})});
    Frames(3);

    EXPECT_EQ(std::count(log.begin(), log.end(), "Load old"), 0);
    // A single value of 1 proves that the old step adds no more reports and takes no share of the
    // new run.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 1);
}

TEST_F(PL_ManagerTest, StartingTheSameStepsAgainStartsThemFromTheFirst)
{
    Run({Step("a", {1}), Step("b", {0.5f})});
    Frames(2);
    // The index counts from 0, so the run is waiting in step b.
    ASSERT_EQ(manager->CurrentLoadingIdx(), 1);
    log.clear();
    progress.clear();

    manager->StartProcessors(true);
    Frames(1);

    EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 6)),
              (std::vector<std::string>{"Show PL_LoadingUI", "Start Start", "Begin a", "Load a", "End a", "Begin b"}));
    // One frame after the restart b has been loaded once. A pass left over from the first run
    // would have loaded it a second time.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Load b"), 1);
    EXPECT_FLOAT_EQ(progress.back(), 0.75f);
}

TEST_F(PL_ManagerTest, AStepThatStartsANewRunLeavesItsOwnRunBehind)
{
    // Starts another run from inside its own Load and then reports 1. The manager must notice on
    // return that its run has been replaced, or that 1 would finish a step of the wrong run.
    class Restarter : public PL_LoadingProcessor {
    public:
        explicit Restarter(std::function<void()> restart) : restart_(std::move(restart)) {}
        float Load() override
        {
            restart_();
            return 1.0f;
        }

    private:
        std::function<void()> restart_;
    };
    Run({std::make_shared<Restarter>([this] { Run({Step("next", {1})}); }), Step("unreached", {1})});
    Frames(3);

    EXPECT_EQ(std::count(log.begin(), log.end(), "Begin unreached"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "End next"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 1);
}

TEST_F(PL_ManagerTest, TheBattleSetsTheFastForwardStepThroughTheStore)
{
    auto fast = std::make_shared<ProgressLoading::PL_GameFastprocess>();
    fast->Prepare("");
    // The store and the run share one step object, so a value set through the store is what the
    // manager reads in its next pass.
    DataCenter::gameFastprocess = fast;
    Run({Step("scene", {1}), fast});
    Frames(1);
    DataCenter::gameFastprocess->SetProgress(0.5f);
    Frames(1);
    // The scene step is finished and this one is at 0.5: (1 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(progress.back(), 0.75f);
    DataCenter::gameFastprocess->SetProgress(1.0f);
    Frames(2);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(LastCall(), "WaitingQueue");
    // The store is static and would otherwise keep the step alive after this test.
    DataCenter::gameFastprocess.reset();
}

TEST_F(PL_ManagerTest, TheNextRoundStepPressesTheModeButtonOfItsWindow)
{
    std::vector<std::string> pressed;
    ShellHooks::PressModeButton = [&](const std::string& window) { pressed.push_back(window); };
    auto next = std::make_shared<ProgressLoading::PL_NextRoundLoading>();
    next->Prepare("MainUI");
    Run({std::make_shared<ProgressLoading::PL_AssetLoading>(), next});
    // The asset step is done in the start pass, the next-round step in the first frame, and the
    // second frame ends the run. The button must be pressed once over all of that.
    Frames(2);

    EXPECT_EQ(pressed, (std::vector<std::string>{"MainUI"}));
    EXPECT_EQ(LastCall(), "WaitingQueue");
}

TEST_F(PL_ManagerTest, TheFirstManagerStaysTheInstance)
{
    Engine::GameObject* second = Engine::GameObject::Create("Loading2");
    second->AddComponent<PL_Manager>();
    EXPECT_EQ(PL_Manager::Instance(), manager);
    // Checked again after a scene change and a frame, so that neither the waking of the second
    // component nor the change of scene replaces the first.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Main"));
    Frames(1);
    EXPECT_EQ(PL_Manager::Instance(), manager);
}

} // namespace
