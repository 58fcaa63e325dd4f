// Battle snapshots of a full room half-way through: ten characters on
// Map_WindValley (room 1001 made to hold ten: five scripted humans and the
// five bots that the first one's entry starts), after 1,800 of its 3,600
// steps. Measured: the caretaker's records of the live battle and their
// serialisation (XML, then gzip); reading those bytes back into records
// (gunzip, then XML); and a whole restore into a freshly loaded map. The
// parts of each are measured on their own beside them. Counters: the
// snapshot's size compressed and as XML, and the characters in it.
#include <benchmark/benchmark.h>

#include "ai/AIComponents.h"
#include "ai/AISpawner.h"

#include "battle/BattleComponents.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/TimeJudge.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/Caretaker.h"
#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoWriter.h"
#include "battle/snapshot/MementoXml.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "network/NetworkHooks.h"
#include "physics/components/PhysicsComponents.h"
#include "random/BattleRandom.h"
#include "tests/battle/ScriptedPlayer.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRoom = 1001;
constexpr const char* kScene = "Map_WindValley";
constexpr int kCharacters = 10;
constexpr std::uint32_t kFirstHuman = 31; // apart from the bots' ids 1, 2, ...
constexpr std::uint32_t kHumans = 5;
constexpr int kSteps = 1800;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

Engine::TestClock engineClock;

// A fresh engine with the map loaded and its battle manager set up, the
// caretaker on the manager's object and the spawner made to fill the room
// to ten characters. No one has entered yet.
void LoadMap()
{
    Engine::FrameLoop::Reset(&engineClock);
    Messenger::Clear();
    DataCenter::ClearStore();
    Engine::Time::SetMaximumDeltaTime(1.0f);
    // The battle's generator is seeded by the ready notice before the map
    // loads; the bots' head icons come from the engine's generator. Both
    // seeded, every run and every replay makes the same snapshot.
    BattleRandom::Instance().Initialize(7);
    Engine::Random::InitState(1);
    RegisterPhysicsComponents();
    RegisterBattleComponents();
    RegisterAIComponents();
    BattleHooks::PlayMusic = [](const std::string&, float) {};
    BattleHooks::StopMusic = [] {};
    BattleHooks::StopLoopSound = [] {};
    BattleHooks::AddCaretaker = [](Engine::GameObject& managerObject) { managerObject.AddComponent<Caretaker>(); };
    BattleHooks::CaretakerInitialize = [] {};
    Network::NetworkHooks::WaitingAdd = [] {};
    DataCenter::UIBlackBoard().SetSelectedRoomId(kRoom);
    auto driver = std::make_shared<DriverNormal>();
    driver->Startup(0);
    DataCenter::lockstepDriver = driver;
    DataCenter::battleJudge = std::make_shared<TimeJudge>();
    Engine::SceneManager::LoadScene(kScene);
    Engine::FrameLoop::Step(1.0 / 60.0);
    AISpawner* spawner = AISpawner::Instance();
    if (BattleManager::Instance() == nullptr || Caretaker::Instance() == nullptr || spawner == nullptr)
        throw std::runtime_error(std::string(kScene) + ": no battle manager, caretaker or bot spawner");
    spawner->totalPlayerCount = kCharacters;
    spawner->aiMaxCount = kCharacters - static_cast<int>(kHumans);
    spawner->aiStartCount = kCharacters - static_cast<int>(kHumans);
    // The spawner names itself to a caretaker at its Start, which may come
    // before the battle manager's set-up has added one.
    Caretaker::Instance()->SetRecordable(Caretaker::Global::AISpawner, spawner);
}

// The battle of LoadMap played to half-way.
void PlayToHalfWay()
{
    LoadMap();
    const double interval = DefaultConfig::GetInt("FramesInterval") / 1000.0;
    const std::uint32_t lastHuman = kFirstHuman + kHumans - 1;
    std::vector<std::array<bool, 4>> held(lastHuman + 1, std::array<bool, 4>{});
    for (int frame = 1; GameTimer::Instance().frameCount < kSteps; ++frame) {
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = frame;
        PlayerManager* roster = PlayerManager::Instance();
        for (std::uint32_t id = kFirstHuman; id <= lastHuman; ++id) {
            if (frame == 1) {
                EnterMessage::Ptr entry = EnterMessage::Spawn();
                entry->playerId = id;
                entry->nickname = "P" + std::to_string(id);
                entry->seed = 7;
                bucket->enterQueue.push_back(std::move(entry));
                continue;
            }
            Player* player = roster != nullptr ? roster->GetPlayer(id) : nullptr;
            if (player == nullptr)
                continue;
            for (std::uint32_t code : scripted::Codes(*player, frame, held[id])) {
                OperationMessage::Ptr op = OperationMessage::Spawn();
                op->playerId = id;
                op->operation = code;
                bucket->dataQueue.push_back(std::move(op));
            }
        }
        DataCenter::FrameQueue frames;
        frames.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(frame, frames);
        Engine::FrameLoop::Step(interval);
        if (BattleManager::Instance()->battleEnd())
            throw std::runtime_error("the battle ended before half-way");
    }
}

// The half-way battle, played once and kept; the restore case loads other
// maps, after which it is played again when asked for.
struct HalfWay {
    bool live = false;
    std::vector<std::uint8_t> bytes; // its snapshot
    std::string xml;
    int characters = 0;
};

HalfWay& Battle()
{
    static HalfWay battle;
    if (!battle.live) {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Resources::SetRoot(std::filesystem::path(QUORVEL_BENCH_SOURCE_DIR) / "assets");
        PlayToHalfWay();
        battle.live = true;
        battle.bytes = Caretaker::Instance()->Write()->GetBuffer();
        const std::vector<std::uint8_t> xml = GZipCompress().Decompress(battle.bytes);
        battle.xml.assign(xml.begin(), xml.end());
        battle.characters = PlayerManager::Instance()->GetPlayerCount();
    }
    return battle;
}

void Report(benchmark::State& state, const HalfWay& battle)
{
    state.counters["compressed_bytes"] = static_cast<double>(battle.bytes.size());
    state.counters["xml_bytes"] = static_cast<double>(battle.xml.size());
    state.counters["characters"] = battle.characters;
}

void BM_SnapshotWrite(benchmark::State& state)
{
    HalfWay& battle = Battle();
    for (auto _ : state) {
        std::unique_ptr<MementoWriter> writer = Caretaker::Instance()->PrepareWrite();
        writer->Serialize();
        benchmark::DoNotOptimize(writer->GetBuffer().data());
    }
    Report(state, battle);
}

void BM_SnapshotRead(benchmark::State& state)
{
    HalfWay& battle = Battle();
    for (auto _ : state) {
        MementoReader reader;
        reader.Initialize();
        reader.SetBuffer(battle.bytes);
        reader.Deserialize();
        benchmark::DoNotOptimize(reader.GetEntityMementoList().data());
    }
    Report(state, battle);
}

// Caretaker::Read into a map loaded anew for each iteration (the load is
// not timed). Also reported: whether the restored battle's own snapshot is
// the very bytes it was restored from.
void BM_SnapshotRestore(benchmark::State& state)
{
    HalfWay& battle = Battle();
    const std::vector<std::uint8_t> bytes = battle.bytes;
    bool same = true;
    for (auto _ : state) {
        state.PauseTiming();
        battle.live = false;
        LoadMap();
        state.ResumeTiming();
        Caretaker::Instance()->Read(bytes);
        state.PauseTiming();
        same = same && Caretaker::Instance()->Write()->GetBuffer() == bytes;
        state.ResumeTiming();
    }
    Report(state, battle);
    state.counters["rewrites_same_bytes"] = same ? 1 : 0;
}

// The parts, each on its own.
void BM_SnapshotPrepareWrite(benchmark::State& state)
{
    HalfWay& battle = Battle();
    for (auto _ : state) {
        std::unique_ptr<MementoWriter> writer = Caretaker::Instance()->PrepareWrite();
        benchmark::DoNotOptimize(writer.get());
    }
    Report(state, battle);
}

void BM_SnapshotXmlWrite(benchmark::State& state)
{
    HalfWay& battle = Battle();
    MementoContainer records = MementoXml::Read(battle.xml);
    for (auto _ : state) {
        std::string xml = MementoXml::Write(records);
        benchmark::DoNotOptimize(xml.data());
    }
    Report(state, battle);
}

void BM_SnapshotGzip(benchmark::State& state)
{
    HalfWay& battle = Battle();
    const std::vector<std::uint8_t> xml = Bytes(battle.xml);
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = GZipCompress().Compress(xml);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, battle);
}

void BM_SnapshotGunzip(benchmark::State& state)
{
    HalfWay& battle = Battle();
    for (auto _ : state) {
        std::vector<std::uint8_t> xml = GZipCompress().Decompress(battle.bytes);
        benchmark::DoNotOptimize(xml.data());
    }
    Report(state, battle);
}

void BM_SnapshotXmlRead(benchmark::State& state)
{
    HalfWay& battle = Battle();
    for (auto _ : state) {
        MementoContainer records = MementoXml::Read(battle.xml);
        benchmark::DoNotOptimize(records.GetEntityMementoList().data());
    }
    Report(state, battle);
}

BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotPrepareWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotXmlWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotGzip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotGunzip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotXmlRead)->Unit(benchmark::kMicrosecond);
// Last: it leaves the half-way battle behind.
BENCHMARK(BM_SnapshotRestore)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
