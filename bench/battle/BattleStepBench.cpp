// The battle manager's step on the authored test arena with twelve players,
// side by side with the same step followed by the per-step state trace (its
// hash only, and the hash with the readable dump): what tracing costs tests
// and tools next to the step it observes. 1,000 steps per iteration, driven
// through the lockstep heart at the normal interval.
#include <benchmark/benchmark.h>

#include "battle/BattleComponents.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/BattleStateTrace.h"
#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/TimeJudge.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "network/NetworkHooks.h"
#include "physics/components/PhysicsComponents.h"

#include <filesystem>
#include <memory>

namespace {

// One count sets the battle's length, the number of buckets queued and the items reported, so the
// three stay equal when it changes.
constexpr int kSteps = 1000;
constexpr int kPlayers = 12;

// The arena's bot spawner object, which this benchmark does without.
class NoSpawner : public Engine::Behaviour {};

enum class Tracing { None, Hash, HashAndDump };

// Builds a new battle for each iteration with the timer paused, times only the loop that plays it
// to its end, then tears it down untimed. The three cases differ only in the trace component
// added.
void Run(benchmark::State& state, Tracing tracing)
{
    Engine::Debug::SetEchoToStderr(false);
    Engine::Resources::SetRoot(std::filesystem::path(QUORVEL_BENCH_SOURCE_DIR) / "assets");
    for (auto _ : state) {
        state.PauseTiming();
        Engine::TestClock clock;
        Engine::FrameLoop::Reset(&clock);
        // The timed loop advances by 1.0 s a frame, so a lower maximum would cut those frames
        // short.
        Engine::Time::SetMaximumDeltaTime(1.0f);
        DataCenter::ClearStore();
        RegisterPhysicsComponents();
        RegisterBattleComponents();
        // Has to precede LoadScene, which creates the arena's objects from the registered classes.
        Engine::ClassRegistry::Register<NoSpawner>("AISpawner");
        BattleHooks::PlayMusic = [](const std::string&, float) {};
        BattleHooks::StopMusic = [] {};
        BattleHooks::StopLoopSound = [] {};
        Network::NetworkHooks::WaitingAdd = [] {};
        DataCenter::UIBlackBoard().SetSelectedRoomId(1001);
        auto driver = std::make_shared<DriverNormal>();
        driver->Startup(0);
        DataCenter::lockstepDriver = driver;
        DataCenter::battleJudge = std::make_shared<TimeJudge>();
        Engine::SceneManager::LoadScene("TestArena");
        Engine::FrameLoop::Step(1.0 / 60.0);
        BattleManager* manager = BattleManager::Instance();
        // Replaces the length the manager took at set-up, so that battleEnd comes after kSteps
        // frames.
        manager->blackboard.remainFrame = kSteps;
        // None adds no component at all; Hash adds it with keepDump false, HashAndDump with
        // keepDump true.
        if (tracing != Tracing::None)
            manager->gameObject()->AddComponent<BattleStateTrace>()->keepDump = tracing == Tracing::HashAndDump;
        // All buckets are built here and handed over in one call, which keeps message creation out
        // of the timed loop.
        DataCenter::FrameQueue frames;
        for (int i = 1; i <= kSteps; ++i) {
            BucketMessage::Ptr bucket = BucketMessage::Spawn();
            bucket->frame = i;
            if (i == 1) {
                for (std::uint32_t id = 1; id <= kPlayers; ++id) {
                    EnterMessage::Ptr entry = EnterMessage::Spawn();
                    entry->playerId = id;
                    entry->seed = id;
                    bucket->enterQueue.push_back(std::move(entry));
                }
            }
            OperationMessage::Ptr op = OperationMessage::Spawn();
            // The remainder plus one stays within ids 1 to 12: i = 1 gives player 2, i = 12 gives
            // player 1. With the code below, player 2 gets 1, 5, 1 at i = 1, 13, 25, so each
            // player alternates between two codes.
            op->playerId = static_cast<std::uint64_t>(i % kPlayers + 1);
            op->operation = static_cast<std::uint32_t>(i % 8);
            bucket->dataQueue.push_back(std::move(op));
            frames.push_back(std::move(bucket));
        }
        DataCenter::RaiseOnSendFrames(1, frames);
        state.ResumeTiming();
        while (!manager->battleEnd())
            Engine::FrameLoop::Step(1.0);
        state.PauseTiming();
        // Read before the reset below discards the battle; each iteration overwrites the counters,
        // so the last one's values are reported.
        state.counters["steps"] = GameTimer::Instance().frameCount;
        state.counters["players"] = PlayerManager::Instance()->GetPlayerCount();
        Engine::FrameLoop::Reset();
        Messenger::Clear();
        DataCenter::ClearStore();
        // Pairs with the pause that opens the next iteration.
        state.ResumeTiming();
    }
    // Makes the item rate read as battle steps per second.
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_Step(benchmark::State& state) { Run(state, Tracing::None); }
void BM_StepAndTraceHash(benchmark::State& state) { Run(state, Tracing::Hash); }
void BM_StepAndTraceDump(benchmark::State& state) { Run(state, Tracing::HashAndDump); }

BENCHMARK(BM_Step)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepAndTraceHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepAndTraceDump)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
