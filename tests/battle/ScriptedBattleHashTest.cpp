// A scripted battle of six characters on Map_WindValley, every element in
// play, run headless through the battle manager: its last state hash is
// pinned, so every build (default, sanitizers, -O0, another compiler) must
// compute this very battle. A changed hash means a changed battle.
#include "BattleSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "battle/CameraMove.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/config/Constants.h"

#include <array>

namespace battletest {
namespace {

constexpr std::uint32_t kPlayers = 6;
constexpr int kSteps = 600;

// The buttons a character means to hold at a step (the benchmark's script).
std::array<bool, 4> Want(std::uint32_t player, int frame)
{
    const int p = static_cast<int>(player);
    const bool right = ((frame + 13 * p) / 60) % 2 == 0;
    const bool dive = (frame + 5 * p) % 90 >= 80;
    const bool up = !dive && (frame + 7 * p) % 30 < 20;
    return {!right, right, up, dive};
}

class ScriptedBattleHashTest : public BattleSceneTest {};

TEST_F(ScriptedBattleHashTest, SixScriptedCharactersOnTheLargestMapGiveThePinnedHash)
{
    // The game's own settings, as the start-up reads them.
    Movement::InitConfig();
    PlayerCollision::InitConfig();
    CameraMove::InitConfig();
    Constants::InitConfig();
    Ready();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Map_WindValley"));
    Frame();
    BattleManager* manager = BattleManager::Instance();
    manager->blackboard.remainFrame = kSteps;
    auto* trace = manager->gameObject()->AddComponent<BattleStateTrace>();

    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
    for (std::uint32_t id = 1; id <= kPlayers; ++id)
        entries.emplace_back(id, 7 * id);
    Send(1, entries);
    Frame(0.05);
    std::array<std::array<bool, 4>, kPlayers + 1> held{};
    for (int frame = 2; !manager->battleEnd() && frame <= kSteps + 10; ++frame) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> inputs;
        for (std::uint32_t id = 1; id <= kPlayers; ++id) {
            Player* player = PlayerManager::Instance()->GetPlayer(id);
            ASSERT_NE(player, nullptr);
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
        Send(1, {}, inputs);
        Frame(0.05);
    }
    ASSERT_TRUE(manager->battleEnd());
    ASSERT_EQ(trace->Hashes().size(), static_cast<std::size_t>(kSteps));
    int bursts = 0;
    for (Player* player : PlayerManager::Instance()->GetAllPlayers())
        bursts += player->breakCount();
    EXPECT_GT(bursts, 0) << "the characters fought";
    EXPECT_EQ(trace->Hashes().back(), 0xaf534c1f2ef6623bu) << std::hex << trace->Hashes().back();
}

} // namespace
} // namespace battletest
