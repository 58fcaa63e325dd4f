#pragma once

// A scripted battle on Map_WindValley that writes its snapshot at a chosen
// step through the real path (the battle manager after that step's
// contacts, the caretaker's writer, the request to the gate server), and a
// fresh scene that restores those bytes from the data store and takes the
// same frames from that step on. Humans press the scripted buttons; the
// scene's spawner (the fixture's, or the game's own with its bots) decides
// who else plays.
#include "BattleSceneSupport.h"
#include "ScriptedPlayer.h"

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

constexpr int kSnapshotBattleSteps = 400;

using Inputs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

struct Trace {
    std::vector<std::uint64_t> hashes;
    std::vector<std::vector<std::string>> dumps;
    std::string snapshot;
};

class SnapshotRestoreTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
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
        manager->blackboard.remainFrame = kSnapshotBattleSteps;
        Inputs entries;
        for (std::uint32_t id : humans)
            entries.emplace_back(id, 7 * id);
        Send(1, entries);
        Frame(0.05);
        std::map<std::uint32_t, std::array<bool, 4>> held;
        for (int frame = 2; !manager->battleEnd() && frame <= kSnapshotBattleSteps + 10; ++frame) {
            Inputs inputs;
            for (std::uint32_t id : humans) {
                if (const Player* player = PlayerManager::Instance()->GetPlayer(id))
                    for (std::uint32_t code : scripted::Codes(*player, frame, held[id]))
                        inputs.emplace_back(id, code);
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

    // The first step whose state differs from the live run's, with its
    // differing fields when dumps were kept; empty when every step agrees.
    static std::string FirstDifference(const Trace& live, const Trace& restored, int at)
    {
        for (std::size_t i = 0; i < restored.hashes.size(); ++i) {
            const std::size_t step = static_cast<std::size_t>(at) - 1 + i;
            if (step < live.hashes.size() && restored.hashes[i] == live.hashes[step])
                continue;
            std::string diff = "step " + std::to_string(step + 1) + " differs\n";
            if (step < live.dumps.size() && i < restored.dumps.size()) {
                const auto& a = live.dumps[step];
                const auto& b = restored.dumps[i];
                for (std::size_t k = 0; k < std::max(a.size(), b.size()) && diff.size() < 20000; ++k) {
                    const std::string left = k < a.size() ? a[k] : "";
                    const std::string right = k < b.size() ? b[k] : "";
                    if (left != right)
                        diff += "live:     " + left + "\nrestored: " + right + "\n";
                }
            }
            return diff;
        }
        return {};
    }

    // Who presses the scripted buttons.
    std::vector<std::uint32_t> humans = {1, 2, 3, 4, 5, 6};
    bool keepDumps = std::getenv("QUORVEL_DUMP_RESTORE") != nullptr;
    std::map<int, Inputs> frames;
};

} // namespace battletest
