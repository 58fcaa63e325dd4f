// A scripted battle of six characters on Map_WindValley, every element in
// play, run headless through the battle manager: its last state hash is
// pinned, so every build (default, sanitizers, -O0, another compiler) must
// compute this very battle. A changed hash means a changed battle.
#include "BattleSceneSupport.h"
#include "ScriptedPlayer.h"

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
            for (std::uint32_t code : scripted::Codes(*player, frame, held[id]))
                inputs.emplace_back(id, code);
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
