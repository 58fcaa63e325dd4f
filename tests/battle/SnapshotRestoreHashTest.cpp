// A client that joins a battle under way restores the snapshot that another
// client wrote at some step and must then compute, step by step, the very
// states of the battle that everyone else goes on computing. A scripted
// battle of six characters on Map_WindValley runs once uninterrupted,
// writing its snapshot at a chosen step through the real path (the battle
// manager after that step's contacts, the caretaker's writer, the request to
// the gate server); a fresh scene then restores those bytes from the data
// store, takes the same frames from that step on, and every later step's
// state hash must equal the uninterrupted run's.
#include "BattleSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "battle/CameraMove.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/Caretaker.h"
#include "battle/snapshot/MementoRegistry.h"
#include "data/config/Constants.h"

#include <array>
#include <map>

namespace battletest {
namespace {

constexpr std::uint32_t kPlayers = 6;
constexpr int kSteps = 400;

using Inputs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The buttons a character means to hold at a step.
std::array<bool, 4> Want(std::uint32_t player, int frame)
{
    const int p = static_cast<int>(player);
    const bool right = ((frame + 13 * p) / 60) % 2 == 0;
    const bool dive = (frame + 5 * p) % 90 >= 80;
    const bool up = !dive && (frame + 7 * p) % 30 < 20;
    return {!right, right, up, dive};
}

// The battle has no bots: its spawner records that there is nothing to
// record.
class NoBotsMemento : public IMemento {};
class RecordableSpawner : public RecordingSpawner, public IRecordable {
public:
    std::unique_ptr<IMemento> Record() override { return std::make_unique<NoBotsMemento>(); }
    void Restore(const IMemento&) override {}
};

struct Trace {
    std::vector<std::uint64_t> hashes;
    std::vector<std::vector<std::string>> dumps;
    std::string snapshot;
};

class SnapshotRestoreHashTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        Engine::ClassRegistry::Register<RecordableSpawner>("AISpawner");
        MementoRegistry::Instance().Register<NoBotsMemento>("NoBotsMemento");
        // The real caretaker, not the fixture's recording hooks.
        BattleHooks::AddCaretaker = BattleHooks::DefaultAddCaretaker;
        BattleHooks::CaretakerInitialize = BattleHooks::DefaultCaretakerInitialize;
        Movement::InitConfig();
        PlayerCollision::InitConfig();
        CameraMove::InitConfig();
        Constants::InitConfig();
    }
    void TearDown() override
    {
        Caretaker::sendStateAtStep = 0;
        BattleSceneTest::TearDown();
    }

    BattleStateTrace* Load()
    {
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Map_WindValley"));
        Frame();
        BattleManager* manager = BattleManager::Instance();
        auto* trace = manager->gameObject()->AddComponent<BattleStateTrace>();
        trace->keepDump = keepDumps;
        return trace;
    }

    // The uninterrupted battle: it writes its snapshot at `snapshotStep` and
    // keeps the frames it was given.
    Trace Live(int snapshotStep)
    {
        Ready();
        Caretaker::sendStateAtStep = snapshotStep;
        BattleStateTrace* trace = Load();
        BattleManager* manager = BattleManager::Instance();
        manager->blackboard.remainFrame = kSteps;
        Inputs entries;
        for (std::uint32_t id = 1; id <= kPlayers; ++id)
            entries.emplace_back(id, 7 * id);
        Send(1, entries);
        Frame(0.05);
        std::array<std::array<bool, 4>, kPlayers + 1> held{};
        for (int frame = 2; !manager->battleEnd() && frame <= kSteps + 10; ++frame) {
            Inputs inputs;
            for (std::uint32_t id = 1; id <= kPlayers; ++id) {
                Player* player = PlayerManager::Instance()->GetPlayer(id);
                if (player == nullptr)
                    continue;
                if (player->isDead) {
                    if (player->beHidden)
                        inputs.emplace_back(id, 100);
                    continue;
                }
                const std::array<bool, 4> want = Want(id, frame);
                for (std::size_t b = 0; b < want.size(); ++b) {
                    if (want[b] == held[id][b])
                        continue;
                    held[id][b] = want[b];
                    inputs.emplace_back(id, static_cast<std::uint32_t>(b * 2 + (want[b] ? 0 : 1)));
                }
            }
            frames[frame] = inputs;
            Send(1, {}, inputs);
            Frame(0.05);
        }
        Trace run;
        run.hashes = trace->Hashes();
        run.dumps = trace->Dumps();
        if (const auto* request = LastSent<gateproto::SendStateReq>())
            run.snapshot = request->state_bytes();
        Caretaker::sendStateAtStep = 0;
        return run;
    }

    // A fresh scene restored from the bytes, fed the live frames from
    // `firstFrame` on.
    Trace Restored(const std::string& bytes, int firstFrame)
    {
        Ready();
        DataCenter::mementoBytes = bytes;
        GameTimer::Instance().SetRestoreWorldState(true);
        driver->ExpectRestore();
        framesSent = firstFrame - 1;
        for (auto it = frames.lower_bound(firstFrame); it != frames.end(); ++it)
            Send(1, {}, it->second);
        BattleStateTrace* trace = Load();
        RunUntil([] { return BattleManager::Instance()->battleEnd(); }, 4000);
        Trace run;
        run.hashes = trace->Hashes();
        run.dumps = trace->Dumps();
        return run;
    }

    bool keepDumps = false;
    std::map<int, Inputs> frames;
};

// Restore points over the battle: early, both physics phases (a battle
// step runs one or two world steps), mid-fight with burst balloons and late
// with dead and revived characters. QUORVEL_DUMP_RESTORE=1 shows the fields
// of the first step that differs.
class SnapshotRestorePoints : public SnapshotRestoreHashTest, public ::testing::WithParamInterface<int> {};

TEST_P(SnapshotRestorePoints, RestoredBattleComputesTheLiveStatesFromItsSnapshotOn)
{
    const int at = GetParam();
    keepDumps = std::getenv("QUORVEL_DUMP_RESTORE") != nullptr;
    Trace live = Live(at);
    ASSERT_EQ(live.hashes.size(), static_cast<std::size_t>(kSteps));
    ASSERT_FALSE(live.snapshot.empty()) << "the battle sent its snapshot";
    Trace restored = Restored(live.snapshot, at);
    ASSERT_FALSE(DataCenter::mementoBytes.has_value()) << "the snapshot was read";
    // The snapshot was written inside its step: the restored battle's first
    // step finishes it, and it runs to the battle's end.
    ASSERT_EQ(restored.hashes.size(), static_cast<std::size_t>(kSteps - at + 1));
    for (std::size_t i = 0; i < restored.hashes.size(); ++i) {
        const std::size_t step = static_cast<std::size_t>(at) - 1 + i;
        if (restored.hashes[i] == live.hashes[step])
            continue;
        std::string diff;
        if (keepDumps) {
            const auto& a = live.dumps[step];
            const auto& b = restored.dumps[i];
            for (std::size_t k = 0; k < std::max(a.size(), b.size()) && diff.size() < 20000; ++k) {
                const std::string left = k < a.size() ? a[k] : "";
                const std::string right = k < b.size() ? b[k] : "";
                if (left != right)
                    diff += "live:     " + left + "\nrestored: " + right + "\n";
            }
        }
        FAIL() << "step " << step + 1 << " differs\n" << diff;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SnapshotRestorePoints, ::testing::Values(12, 120, 121, 233, 318));

} // namespace
} // namespace battletest
