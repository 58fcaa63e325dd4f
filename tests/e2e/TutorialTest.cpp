// A new guest meets the tutorial: logged in at the loopback server, its
// player data says the tutorial is still to do, the tutorial scene is
// loaded as the lobby's main window does, and a scripted person plays it
// to its end.
#include <gtest/gtest.h>

#include "../battle/tutorial/TutorialPlayer.h"
#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "battle/BattleHooks.h"
#include "battle/LockstepHeart.h"
#include "battle/tutorial/GuideBattleManager.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <algorithm>
#include <string>
#include <vector>

namespace E2e {
namespace {

class TutorialTest : public ClientTest {
protected:
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetMaximumDeltaTime(1.0f);
        BattleHooks::ResetToDefaults();
        ClientTest::TearDown();
    }
};

TEST_F(TutorialTest, ANewGuestPlaysTheTutorialToItsEnd)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    ASSERT_FALSE(DataCenter::StatisticsData().FinishGreenerGuide) << "a new player has the tutorial to do";

    std::vector<std::string> windows;
    BattleHooks::ShowWindowWithName = [&windows](const std::string& name) { windows.push_back(name); };
    // The tutorial's steps find their tips, which the battle screen hands
    // to the window root.
    std::vector<std::string> missingTips;
    const auto logToken =
        Engine::Debug::AddLogHandler([&missingTips](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("an object of the user interface") != std::string::npos)
                missingTips.push_back(message);
        });
    // What the lobby's main window does for such a player.
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    ASSERT_TRUE(Engine::SceneManager::LoadScene(static_cast<int>(SceneId::Guide)));
    ASSERT_TRUE(HeadlessClient::RunUntil([] { return GuideBattleManager::Instance() != nullptr; }, kPatience));
    GuideBattleManager* manager = GuideBattleManager::Instance();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Guide");

    // Played in real frames; the engine's clock runs three times as fast so
    // that the half minute of play takes about ten seconds. A frame counts
    // at most a sixtieth of a second, so that on a busy machine the person
    // still sees and steers every twentieth of a second of play (slower
    // frames only make the play take longer).
    Engine::Time::SetTimeScale(3.0f);
    Engine::Time::SetMaximumDeltaTime(1.0f / 60.0f);
    tutorialtest::TutorialPlayer person;
    const bool ended = HeadlessClient::RunUntil(
        [&] {
            person.Play();
            return manager->Completed();
        },
        std::chrono::seconds(120));
    Engine::Debug::RemoveLogHandler(logToken);
    EXPECT_TRUE(missingTips.empty()) << missingTips.front();
    ASSERT_TRUE(ended) << "the tutorial did not end";
    EXPECT_FALSE(manager->lockstepHeart->Running());
    EXPECT_EQ(std::count(windows.begin(), windows.end(), "NoviceUI"), 1);
    // The character was the player's own, named by the tutorial's text.
    PlayerManager* roster = PlayerManager::Instance();
    ASSERT_NE(roster->localPlayer, nullptr);
    EXPECT_EQ(roster->localPlayer->id, DataCenter::MetaData().RoleId);
    EXPECT_EQ(roster->localPlayer->nickname(), TextLocalization::GetLocalizationText("GuidePlayerName"));
    for (const Player* enemy : roster->GetEnemyList())
        EXPECT_TRUE(enemy->isDead);
}

} // namespace
} // namespace E2e
