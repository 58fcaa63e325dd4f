// The entries of a solo room: a human who is already in the room keeps its
// character and only takes its new name; a human entering with a bot's id
// replaces that bot; the first human alone asks the spawner for the start
// bots, a second one does not.
#include "BattleSceneSupport.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPrepareInfo.h"

#include <algorithm>

namespace battletest {
namespace {

class SoloEntryTest : public BattleSceneTest {
protected:
    // One frame with one entry of that role id and name.
    void EnterAs(std::uint32_t id, const std::string& name)
    {
        DataCenter::FrameQueue queue;
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = ++framesSent;
        EnterMessage::Ptr entry = EnterMessage::Spawn();
        entry->playerId = id;
        entry->seed = 3;
        entry->nickname = name;
        entry->divisionCsvId = 2;
        entry->star = 4;
        bucket->enterQueue.push_back(std::move(entry));
        queue.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(1, queue);
        BucketMessage::DespawnAll(queue);
        Frame(0.25);
    }
    int StartBotRequests() const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), "spawner.GenerateStartAI 2 4"));
    }
};

TEST_F(SoloEntryTest, AKnownHumanKeepsItsCharacterAndTakesItsNewName)
{
    Ready();
    Enter();
    EnterAs(31, "Ann");
    Player* first = PlayerManager::Instance()->GetPlayer(31);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StartBotRequests(), 1) << "the first human alone asks for the start bots";
    first->SetScore(40);
    first->SetCrownCount(2);

    EnterAs(31, "Annie");
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount(), 1);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayer(31), first);
    EXPECT_EQ(first->nickname(), "Annie");
    EXPECT_EQ(first->score(), 40);
    EXPECT_EQ(first->crownCount(), 2);
    EXPECT_EQ(StartBotRequests(), 1);
}

TEST_F(SoloEntryTest, AHumanWithABotsIdReplacesTheBot)
{
    Ready();
    BattleManager* manager = Enter();
    EnterAs(31, "Ann");
    Player* bot = manager->SpawnPlayer(PlayerPrepareInfo::CreateAIData(32, "Bot"));
    ASSERT_TRUE(bot->isAIPlayer);
    ASSERT_EQ(PlayerManager::Instance()->GetAIPlayerCount(), 1);

    EnterAs(32, "Ben");
    Player* human = PlayerManager::Instance()->GetPlayer(32);
    ASSERT_NE(human, nullptr);
    EXPECT_NE(human, bot);
    EXPECT_FALSE(human->isAIPlayer);
    EXPECT_EQ(human->nickname(), "Ben");
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount(), 2);
    EXPECT_EQ(PlayerManager::Instance()->GetAIPlayerCount(), 0);
    // A second human: no start bots asked for again.
    EXPECT_EQ(StartBotRequests(), 1);
}

} // namespace
} // namespace battletest
