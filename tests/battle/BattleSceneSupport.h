/*
 * Gives battle tests a fixture that replaces the services around a battle with recorders and
 * drives time by hand. SetUp installs the recorders and TearDown takes them out again. A test
 * calls Ready first, since it makes the driver and judge, then Enter to load the arena. Send
 * raises numbered server frames, and Frame or RunUntil moves the clock so that the battle can take
 * them. What the battle does then shows up as lines in one shared log, as kept requests and as
 * counters.
 */
#pragma once

// A battle map scene on the test clock: the authored TestArena with the
// game's own tables, a frame driver and a time judge in the data store as a
// ready notice leaves them, every service of higher layers recorded as a
// line of `calls`, the requests the battle sends kept, and a bot spawner
// that records what it is asked.

#include "battle/BattleComponents.h"
#include "battle/BattleGround.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/IAISpawner.h"
#include "battle/LockstepHeart.h"
#include "battle/TimeJudge.h"
#include "core/Messenger.h"
#include "core/SingletonMB.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/config/DefaultConfig.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "login/LoginHelper.h"
#include "network/ISendProtocol.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "physics/Settings.h"
#include "physics/components/PhysicsComponents.h"
#include "random/BattleRandom.h"

#include "gateproto/gateproto.pb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace battletest {

// Points at the running fixture's log. The spawner and the lambdas without captures hold no
// fixture, so they reach the log through this pointer. It is null outside a test, and a line
// recorded then is dropped.
inline std::vector<std::string>* gCalls = nullptr;
inline void Call(const std::string& line)
{
    if (gCalls != nullptr)
        gCalls->push_back(line);
}

// The scene's "AISpawner": records what the battle asks of it.
class RecordingSpawner : public SingletonMB<RecordingSpawner>, public IAISpawner {
public:
    // Runs inside Initialize, after its line is recorded, so a test can look at the manager
    // halfway through its set-up.
    std::function<void()> onInitialize;
    void Initialize(AISpawnType type) override
    {
        Call("spawner.Initialize " + std::to_string(static_cast<int>(type)));
        if (onInitialize)
            onInitialize();
    }
    void Tick() override { Call("spawner.Tick"); }
    void GenerateStartAI(std::int32_t division, std::int32_t star) override
    {
        Call("spawner.GenerateStartAI " + std::to_string(division) + " " + std::to_string(star));
    }
    void GenerateAI(std::int32_t teamId) override { Call("spawner.GenerateAI " + std::to_string(teamId)); }

protected:
    void Awake() override
    {
        SingletonMB<RecordingSpawner>::Awake();
        IAISpawner::SetCurrent(this);
    }
    void OnDestroy() override
    {
        IAISpawner::ClearCurrent(this);
        SingletonMB<RecordingSpawner>::OnDestroy();
    }
};

// Keeps every request the battle sends.
class RecordingSend : public ISendProtocol {
public:
    // The sink belongs to the fixture while NetworkManager owns this sender, so the sink must
    // outlive it. TearDown resets sendProtocol before the fixture's members go.
    explicit RecordingSend(std::vector<Network::MessagePtr>& sink) : sink_(sink) {}
    void SendRequest(const Network::NetworkReqData& reqData) override { sink_.push_back(reqData.Request); }

private:
    std::vector<Network::MessagePtr>& sink_;
};

class Progress : public IGameFastprocess {
public:
    // std::to_string writes six decimals, so a progress of 1 is logged as "progress 1.000000".
    void SetProgress(float progress) override { Call("progress " + std::to_string(progress)); }
};

class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        gCalls = &calls;
        // Without the variable the assets are looked for under the working directory, which must
        // then be the source root.
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        Engine::Resources::SetRoot(std::filesystem::path(source != nullptr ? source : ".") / "assets");
        prefs = std::filesystem::temp_directory_path() / ("quorvel_battle_" + std::to_string(::getpid()) + ".json");
        Engine::PlayerPrefs::SetStorePath(prefs);
        Engine::FrameLoop::Reset(&clock);
        // Tests step by as much as 1.0 s in one frame, so the cap on the frame time must not be
        // lower.
        Engine::Time::SetMaximumDeltaTime(1.0f);
        DataCenter::ClearStore();
        RegisterPhysicsComponents();
        RegisterBattleComponents();
        // Must come before a scene is loaded, so that the scene's component of this name is made
        // as the recorder.
        Engine::ClassRegistry::Register<RecordingSpawner>("AISpawner");
        LoginHelper::RegisterHandler();
        Network::NetworkManager::sendProtocol = std::make_unique<RecordingSend>(sent);
        // Counts waits added and never goes down, because WaitingRemove does nothing here; a
        // forced removal has its own counter.
        Network::NetworkHooks::WaitingAdd = [this] { ++waitingAdded; };
        Network::NetworkHooks::WaitingRemove = [] {};
        Network::NetworkHooks::WaitingForceRemove = [this] { ++waitingCleared; };
        DataCenterHooks::LoadScene = [](int scene) { Call("LoadScene " + std::to_string(scene)); };
        BattleHooks::FindWindowWithName = [this](const std::string& name) { return name == openWindow; };
        BattleHooks::ShowWindowWithName = [](const std::string& name) { Call("ShowWindow " + name); };
        BattleHooks::HideWindowWithName = [](const std::string& name) { Call("HideWindow " + name); };
        // Shows nothing: a test answers the box by calling confirm or cancel. Each new box
        // replaces both callbacks, so they belong to the latest one.
        BattleHooks::ShowMessage = [this](const std::string& text, MessageBoxType type, std::function<void()> ok,
                                          std::function<void()> no) {
            Call("ShowMessage " + text + " " + std::to_string(static_cast<int>(type)));
            confirm = std::move(ok);
            cancel = std::move(no);
        };
        BattleHooks::PlayMusic = [](const std::string&, float delay) { Call("PlayMusic " + std::to_string(delay)); };
        BattleHooks::StopMusic = [] { Call("StopMusic"); };
        BattleHooks::StopLoopSound = [] { Call("StopLoopSound"); };
        BattleHooks::AddCaretaker = [](Engine::GameObject&) { Call("AddCaretaker"); };
        BattleHooks::CaretakerInitialize = [] { Call("CaretakerInitialize"); };
        // Makes role 31 the local player, which is why tests enter and steer 31.
        DataCenter::MetaData().RoleId = 31;
        DataCenter::sessionId = "session";
        GameTimer::Instance().SetRestoreWorldState(false);
        KestrowPhysics::Settings::Silent = false;
    }

    void TearDown() override
    {
        // Comes first, while the hooks, the log and the clock still exist for anything that runs
        // during the reset.
        Engine::FrameLoop::Reset();
        Messenger::Clear();
        LoginHelper::UnregisterHandler();
        Network::NetworkManager::sendProtocol.reset();
        Network::NetworkHooks::ResetToDefaults();
        DataCenterHooks::ResetToDefaults();
        BattleHooks::ResetToDefaults();
        DataCenter::ClearStore();
        DataCenter::gameFastprocess.reset();
        KestrowPhysics::Settings::Silent = false;
        gCalls = nullptr;
        std::error_code ignored;
        // The error_code overload does not throw when the file cannot be removed.
        std::filesystem::remove(prefs, ignored);
        Engine::Debug::SetEchoToStderr(true);
    }

    // What the ready notice of a new battle leaves in the store.
    void Ready(std::int32_t roomId = 1001, int played = 0)
    {
        DataCenter::UIBlackBoard().SetSelectedRoomId(roomId);
        // The first Send after this starts at frame 1 again.
        framesSent = 0;
        // The fixture keeps its own share, so a test can still ask the driver for its state after
        // the battle has cleared DataCenter::lockstepDriver.
        driver = std::make_shared<DriverNormal>();
        driver->Startup(played);
        DataCenter::lockstepDriver = driver;
        DataCenter::battleJudge = std::make_shared<TimeJudge>();
    }

    // Loads the arena; its objects wake at once, the manager sets up in the
    // first frame.
    BattleManager* Enter()
    {
        // ASSERT_TRUE needs a function returning void, so a failed load is reported here but the
        // code runs on.
        EXPECT_TRUE(Engine::SceneManager::LoadScene("TestArena"));
        Frame();
        return BattleManager::Instance();
    }

    // Frames numbered on from the last one sent, each with these entries
    // (role id, seed) and operations (role id, code).
    void Send(int count, std::vector<std::pair<std::uint32_t, std::uint32_t>> entries = {},
              std::vector<std::pair<std::uint32_t, std::uint32_t>> inputs = {})
    {
        DataCenter::FrameQueue queue;
        for (int i = 0; i < count; ++i) {
            BucketMessage::Ptr bucket = BucketMessage::Spawn();
            // After Send(1), a Send(3) makes frames 2, 3 and 4.
            bucket->frame = ++framesSent;
            // Entries and inputs are repeated in each frame of the call: Send(12, {{31, 5}})
            // enters player 31 twelve times. To enter once, send one frame with the entry and the
            // rest without.
            for (auto [id, seed] : entries) {
                EnterMessage::Ptr entry = EnterMessage::Spawn();
                entry->playerId = id;
                entry->seed = seed;
                entry->nickname = "P" + std::to_string(id);
                // A pooled record keeps the skins another test gave it.
                entry->characterId = entry->balloonId = entry->flyId = entry->dashId = 0;
                bucket->enterQueue.push_back(std::move(entry));
            }
            for (auto [id, code] : inputs) {
                OperationMessage::Ptr op = OperationMessage::Spawn();
                op->playerId = id;
                op->operation = code;
                bucket->dataQueue.push_back(std::move(op));
            }
            queue.push_back(std::move(bucket));
        }
        DataCenter::RaiseOnSendFrames(1, queue);
        // The buckets go back to the pool only after the event has returned, so its listeners read
        // them while they are still filled.
        BucketMessage::DespawnAll(queue);
    }

    // With a 50 ms step, Frame(0.06) covers one step and leaves about 10 ms, which is how tests
    // run a single step.
    void Frame(double seconds = 1.0 / 60.0) { Engine::FrameLoop::Step(seconds); }

    // Runs rendered frames until the condition holds (at most `limit`).
    bool RunUntil(const std::function<bool()>& condition, int limit = 100000)
    {
        // The condition is tested before each frame, so one that already holds runs none. It is
        // called once more for the result and must not change anything. A frame of 0.25 s spans
        // five steps of 50 ms.
        for (int i = 0; i < limit && !condition(); ++i)
            Frame(0.25);
        return condition();
    }

    template <typename T>
    int SentOf() const
    {
        int n = 0;
        for (const auto& request : sent)
            if (dynamic_cast<const T*>(request.get()) != nullptr)
                ++n;
        return n;
    }
    template <typename T>
    const T* LastSent() const
    {
        // Searches from the newest request back. The pointer stays owned by sent, and is null when
        // no request of this type was kept.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (const auto* found = dynamic_cast<const T*>(it->get()))
                return found;
        return nullptr;
    }

    Engine::TestClock clock;
    std::filesystem::path prefs;
    std::shared_ptr<DriverNormal> driver;
    std::vector<std::string> calls;
    std::vector<Network::MessagePtr> sent;
    std::function<void()> confirm;
    std::function<void()> cancel;
    std::string openWindow;
    int waitingAdded = 0;
    int waitingCleared = 0;
    int framesSent = 0;
};

} // namespace battletest
