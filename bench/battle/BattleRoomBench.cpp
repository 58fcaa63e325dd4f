// Whole battles of room 1001 (180 s), with scripted humans: each flies,
// turns, dives and, once it has vanished after a death, asks to revive, as a
// player would. Ten humans on the largest map without bots; and a full solo
// room on each map, one human and the room's bots with their brains. The
// frames come
// one per simulation step, like a live server's; every engine frame runs at
// most one step, and the wall time of each such frame is one sample.
// Reported: microseconds per step (median, 99th percentile, mean) and battle
// time over wall time.
#include <benchmark/benchmark.h>

#include "ai/AIComponents.h"

#include "battle/BattleComponents.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/TimeJudge.h"
#include "battle/input/InputType.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/DefaultConfig.h"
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
#include "tests/battle/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kScoreRoom = 1001; // 180 s, 3 bots at once, up to 7

// The maps' bot spawner object for the battles without bots.
class NoSpawner : public Engine::Behaviour {};

struct Battle {
    std::vector<double> stepMicros;
    double wallSeconds = 0;
    int steps = 0;
    double battleSeconds = 0;
    int bursts = 0;
    int kills = 0;
    int bots = 0;
};

// The humans take the ids first to first + count - 1 (the local bots count
// from 1).
Battle RunBattle(const std::string& scene, std::uint32_t firstHuman, std::uint32_t humans, bool withBots)
{
    Engine::TestClock clock;
    Engine::FrameLoop::Reset(&clock);
    Engine::Time::SetMaximumDeltaTime(1.0f);
    DataCenter::ClearStore();
    RegisterPhysicsComponents();
    RegisterBattleComponents();
    RegisterAIComponents();
    if (!withBots)
        Engine::ClassRegistry::Register<NoSpawner>("AISpawner");
    BattleHooks::PlayMusic = [](const std::string&, float) {};
    BattleHooks::StopMusic = [] {};
    BattleHooks::StopLoopSound = [] {};
    Network::NetworkHooks::WaitingAdd = [] {};
    DataCenter::UIBlackBoard().SetSelectedRoomId(kScoreRoom);
    auto driver = std::make_shared<DriverNormal>();
    driver->Startup(0);
    DataCenter::lockstepDriver = driver;
    DataCenter::battleJudge = std::make_shared<TimeJudge>();
    Engine::SceneManager::LoadScene(scene);
    Engine::FrameLoop::Step(1.0 / 60.0);
    BattleManager* manager = BattleManager::Instance();
    const double interval = DefaultConfig::GetInt("FramesInterval") / 1000.0;

    const std::uint32_t lastHuman = firstHuman + humans - 1;
    std::vector<std::array<bool, 4>> held(lastHuman + 1, std::array<bool, 4>{});
    Battle battle;
    battle.stepMicros.reserve(static_cast<std::size_t>(manager->blackboard.remainFrame) + 1);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; !manager->battleEnd(); ++frame) {
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = frame;
        if (frame == 1) {
            for (std::uint32_t id = firstHuman; id <= lastHuman; ++id) {
                EnterMessage::Ptr entry = EnterMessage::Spawn();
                entry->playerId = id;
                entry->nickname = "P" + std::to_string(id);
                entry->seed = 7;
                bucket->enterQueue.push_back(std::move(entry));
            }
        } else if (PlayerManager* roster = PlayerManager::Instance()) {
            for (std::uint32_t id = firstHuman; id <= lastHuman; ++id) {
                Player* player = roster->GetPlayer(id);
                if (player == nullptr)
                    continue;
                for (std::uint32_t code : scripted::Codes(*player, frame, held[id])) {
                    OperationMessage::Ptr op = OperationMessage::Spawn();
                    op->playerId = id;
                    op->operation = code;
                    bucket->dataQueue.push_back(std::move(op));
                }
            }
        }
        DataCenter::FrameQueue frames;
        frames.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(frame, frames);

        const int before = GameTimer::Instance().frameCount;
        const auto t0 = std::chrono::steady_clock::now();
        Engine::FrameLoop::Step(interval);
        const auto t1 = std::chrono::steady_clock::now();
        if (GameTimer::Instance().frameCount != before)
            battle.stepMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    battle.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    battle.steps = GameTimer::Instance().frameCount;
    battle.battleSeconds = battle.steps * interval;
    for (Player* player : PlayerManager::Instance()->GetAllPlayers()) {
        battle.bursts += player->breakCount();
        battle.kills += player->killCount();
    }
    battle.bots = PlayerManager::Instance()->GetAIPlayerCount();

    Engine::FrameLoop::Reset();
    Messenger::Clear();
    DataCenter::ClearStore();
    return battle;
}

void RunAndReport(benchmark::State& state, const std::string& scene, std::uint32_t firstHuman, std::uint32_t humans,
                  bool withBots)
{
    Engine::Debug::SetEchoToStderr(false);
    Engine::Resources::SetRoot(std::filesystem::path(QUORVEL_BENCH_SOURCE_DIR) / "assets");
    std::vector<double> samples;
    double wall = 0;
    double battleTime = 0;
    Battle last;
    for (auto _ : state) {
        Battle battle = RunBattle(scene, firstHuman, humans, withBots);
        samples.insert(samples.end(), battle.stepMicros.begin(), battle.stepMicros.end());
        wall += battle.wallSeconds;
        battleTime += battle.battleSeconds;
        last = std::move(battle);
    }
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples.empty() ? 0.0
                               : samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
    };
    double sum = 0;
    for (double s : samples)
        sum += s;
    state.counters["steps"] = last.steps;
    state.counters["balloons_burst"] = last.bursts;
    state.counters["kills"] = last.kills;
    state.counters["bots"] = last.bots;
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["mean_us"] = samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
    state.counters["battle_over_wall"] = wall > 0 ? battleTime / wall : 0.0;
}

void BM_TenCharactersWholeBattle(benchmark::State& state) { RunAndReport(state, "Map_WindValley", 1, 10, false); }

// The human's id stands apart from the local bots' ids 1, 2, ...
void BM_SoloRoomWithBotsWholeBattle(benchmark::State& state)
{
    RunAndReport(state, CSV_b_map_template::FindData(static_cast<int>(state.range(0)))->MapName, 31, 1, true);
}

BENCHMARK(BM_TenCharactersWholeBattle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SoloRoomWithBotsWholeBattle)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
