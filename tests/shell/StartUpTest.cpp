/*
 * Checks what the start-up components do when they wake and when scenes load. The fixture turns
 * start-up log lines, window hooks and the start of a loading run into one shared trace, so a test
 * can compare the order across all of them. StartSceneObject creates the components, and Loaded
 * then raises the scene events they answer to, without loading a scene. Hooks, store, network and
 * platform state are static, so TearDown has to put them back for the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/collision/PlayerCollision.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/config/DefaultConfig.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/PresentationComponents.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "network/NetworkManager.h"
#include "shell/GameApplication.h"
#include "shell/GameSceneManager.h"
#include "shell/PL_AssetLoading.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_LoginProgress.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"

namespace {

// The start-up and scene changes observed as one trace: the start-up's
// initialisations (its log lines), the window layer's calls and the start
// of a loading run.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset(&clock_);
        // The process id in the name keeps test processes that run at the same time from sharing
        // one preferences file.
        prefs_ =
            std::filesystem::temp_directory_path() / ("quorvel-startup-test-" + std::to_string(::getpid()) + ".json");
        Engine::PlayerPrefs::SetStorePath(prefs_);
        Engine::Debug::SetEchoToStderr(false);
        logToken_ =
            Engine::Debug::AddLogHandler([this](const std::string& message, const std::string&, Engine::LogType) {
                // Accepts only messages that begin with the prefix, which is 10 characters long:
                // "start-up: DataCenter.ReadStoreData" is traced as "DataCenter.ReadStoreData".
                if (message.rfind("start-up: ", 0) == 0)
                    trace.push_back(message.substr(10));
            });
        ShellHooks::InitWindows = [this] { trace.push_back("InitWindows"); };
        ShellHooks::InitReminders = [this] { trace.push_back("InitReminders"); };
        ShellHooks::ClearWindowsOnUnload = [this] { trace.push_back("ClearOnUnload"); };
        ShellHooks::ShowWindowWithName = [this](const std::string& name) {
            trace.push_back("show " + name);
            // Sampled at the moment the window is shown, so a test can tell whether the collision
            // settings were read before that or only afterwards.
            elasticityWhenShown = PlayerCollision::Elasticity;
            return true;
        };
    }
    void TearDown() override
    {
        // The loop was given a pointer to clock_, which dies with the fixture, so it is reset
        // without that clock here.
        Engine::FrameLoop::Reset();
        Network::NetworkManager::ClearData();
        Network::NetworkManager::ThreadAbort();
        Platform::PlatformInterface::Teardown();
        LoginHelper::UnregisterHandler();
        // The hooks set in SetUp capture this fixture and must be gone before it is destroyed. The
        // same holds for the log handler removed below.
        ShellHooks::ResetToDefaults();
        DataCenterHooks::ResetToDefaults();
        DataCenter::ClearStore();
        Engine::Debug::RemoveLogHandler(logToken_);
        Engine::Debug::SetEchoToStderr(true);
        // With an error code, remove reports a failure through it instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove(prefs_, ignored);
    }

    // The start scene's objects with the start-up components and the
    // loading pipeline, as a load of the start scene makes them; the object
    // of the two start-up components.
    Engine::GameObject* StartSceneObject()
    {
        // Both start-up components share one object, so a copy that removes its object takes both
        // away. The loading manager gets an object of its own.
        auto* object = Engine::GameObject::Create("GameApplication");
        object->AddComponent<GameApplication>();
        object->AddComponent<GameSceneManager>();
        Engine::GameObject::Create("PL_Manager")->AddComponent<ProgressLoading::PL_Manager>();
        // Subscribes once per test. A second call still finds the first manager as the instance,
        // and another handler would trace each run twice.
        if (startToken_ == 0)
            startToken_ =
                ProgressLoading::PL_Manager::Instance()->SendStartMsg.Add([this](ProgressLoading::LoadingIndex) {
                    auto* manager = ProgressLoading::PL_Manager::Instance();
                    std::string run = "loading run:";
                    // Names the steps by their type, in list order. A step of any other type adds
                    // nothing to the text.
                    for (const auto& step : manager->Processors()) {
                        if (dynamic_cast<ProgressLoading::PL_AssetLoading*>(step.get()) != nullptr)
                            run += " assets";
                        else if (dynamic_cast<ProgressLoading::PL_LoginProgress*>(step.get()) != nullptr)
                            run += " login";
                        else if (auto* scene = dynamic_cast<ProgressLoading::PL_AsyncSceneLoader*>(step.get()))
                            run += " scene " + scene->SceneName;
                    }
                    trace.push_back(run);
                });
        return object;
    }
    // Raises the unload event first and the load event second, the order in which a scene change
    // reaches the components. The scene is made up, for example handle 103 for build index 3, and
    // the engine's active scene stays as it was.
    static void Loaded(int buildIndex)
    {
        Engine::Scene scene;
        scene.handle = 100 + buildIndex;
        scene.buildIndex = buildIndex;
        Engine::SceneManager::SceneUnloaded().Invoke(Engine::SceneManager::GetActiveScene());
        Engine::SceneManager::SceneLoaded().Invoke(scene, Engine::LoadSceneMode::Single);
    }

    std::vector<std::string> trace;
    // Stays at -1 until a window is shown.
    DFloat elasticityWhenShown = DFloat(-1);

private:
    Engine::TestClock clock_;
    std::filesystem::path prefs_;
    Engine::Debug::Token logToken_ = 0;
    // 0 means that the handler has not been added yet.
    std::uint64_t startToken_ = 0;
};

constexpr const char* kStartRun = "loading run: assets login scene Main";

// The start-up's log lines without their prefix, in the order they must appear. Moving an
// initialisation in the start-up means moving it here too.
const std::vector<std::string> kInitialisations = {
    "DataCenter.RegisterHandler",  "DataCenter.ReadStoreData", "LoginHelper.RegisterHandler",
    "NetworkManager.Initialize",   "PlatformInterface.Setup",  "Movement.InitConfig",
    "PlayerCollision.InitConfig",  "CameraMove.InitConfig",    "Constants.InitConfig",
    "AudioManager.CreateInstance",
};

TEST_F(StartUpTest, InitialisesInOrderBeforeTheStartSceneLoadsItsLoadingRun)
{
    StartSceneObject();
    Loaded(0);
    std::vector<std::string> expected = kInitialisations;
    // The window layer and the reminders are set up after all initialisations and before the first
    // scene event. The unload event clears windows before the loading window is shown; the other
    // way round would clear the new window.
    expected.insert(expected.end(), {"InitWindows", "InitReminders", "ClearOnUnload", "show PL_LoadingUI", kStartRun});
    EXPECT_EQ(trace, expected);
    ASSERT_NE(GameApplication::Instance(), nullptr);
    ASSERT_NE(GameSceneManager::Instance(), nullptr);
    // The network settings come from the defaults file.
    EXPECT_EQ(LoginHelper::_NetConfigData.ServerIp, DefaultConfig::GetString("ServerIp"));
    EXPECT_EQ(LoginHelper::_NetConfigData.ServerUdpPort, DefaultConfig::GetString("UdpPort"));
    EXPECT_EQ(LoginHelper::_NetConfigData.NetTimeOut, DefaultConfig::GetInt("NetworkTimeout"));
    // The start-up's objects survive the scene change.
    EXPECT_EQ(GameApplication::Instance()->gameObject()->GetScene().buildIndex, -1);
}

// Sets other values after each check and then wakes another copy, which must overwrite them.
// Unlike the initialisations, the frame timing is therefore not limited to the first copy.
TEST_F(StartUpTest, FrameTimingIsSetByEveryCopyThatWakes)
{
    StartSceneObject();
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 1.0f) << copy;
        EXPECT_FLOAT_EQ(Engine::Time::MaximumDeltaTime(), 1.0f) << copy;
        EXPECT_EQ(Engine::Application::TargetFrameRate(), 60) << copy;
        EXPECT_EQ(Engine::Application::VSyncCount(), 0) << copy;
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::Time::SetMaximumDeltaTime(0.3f);
        Engine::Application::SetTargetFrameRate(30);
        Engine::Application::SetVSyncCount(1);
        StartSceneObject();
    }
}

TEST_F(StartUpTest, ScenesByBuildIndex)
{
    StartSceneObject();
    struct Case {
        int buildIndex;
        const char* window;
        // Whether the load must read the elasticity from the defaults again before it shows the
        // window.
        bool rereadsCollision;
    };
    const Case cases[] = {
        {1, "show MainUI", false}, {2, "show BattleUI", true}, {3, "show BattleUI", true}, {5, "show BattleUI", true}};
    for (const Case& c : cases) {
        trace.clear();
        // A marker value: if it is still there when the window is shown, nothing was read again.
        PlayerCollision::Elasticity = DFloat(-1);
        Loaded(c.buildIndex);
        EXPECT_EQ(trace, (std::vector<std::string>{"ClearOnUnload", c.window})) << c.buildIndex;
        // The defaults hold the elasticity in hundredths, so an entry of 50 would mean 0.5.
        const DFloat reread = DFloat(DefaultConfig::GetInt("Elasticity")) / DFloat(100);
        EXPECT_EQ(elasticityWhenShown, c.rereadsCollision ? reread : DFloat(-1)) << c.buildIndex;
    }
}

TEST_F(StartUpTest, TheStartSceneAgainRunsTheLoadingOnceAndNoSecondStartUp)
{
    Engine::GameObject* first = StartSceneObject();
    Loaded(0);
    Loaded(1);
    trace.clear();
    // The reference does not keep the object alive; it reads as null once the object has been
    // destroyed.
    const Engine::Ref<Engine::GameObject> second(StartSceneObject());
    // Raised before the frame step, with the copy just created. One entry of each kind shows that
    // only the first scene manager answers, and the missing initialisations show that the start-up
    // did not run again.
    Loaded(0);
    EXPECT_EQ(trace, (std::vector<std::string>{"ClearOnUnload", "show PL_LoadingUI", kStartRun}));
    Engine::FrameLoop::Step(0.1);
    // The copy removed its own object; the first one stays in charge.
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(GameApplication::Instance()->gameObject(), first);
    EXPECT_EQ(GameSceneManager::Instance()->gameObject(), first);
}

// Really loads Main, unlike the tests that use Loaded, so the component types are registered
// before the load. The call goes through the store's hook and must end in the scene manager's own
// idea of the current scene.
TEST_F(StartUpTest, TheStoreLoadsScenesThroughTheSceneManager)
{
    RegisterBattleComponents();
    Engine::RegisterPresentationComponents();
    StartSceneObject();
    DataCenterHooks::LoadScene(static_cast<int>(SceneId::Main));
    EXPECT_TRUE(GameSceneManager::IsScene(SceneId::Main));
    EXPECT_FALSE(GameSceneManager::IsScene(SceneId::Start));
}

} // namespace
