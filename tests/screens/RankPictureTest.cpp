// Pictures of the leaderboard with the off-screen hints, folded and open,
// and of the revive window, drawn offscreen on the 1280 x 720 canvas.
#include "RankSupport.h"

#include "../ui/OffscreenPicture.h"

#include "battle/BattleHooks.h"
#include "engine/Toggle.h"
#include "screens/battle/LocationHint.h"
#include "screens/battle/RankListUI.h"
#include "screens/battle/ResurrectionUI.h"

#include <string>

namespace {

// Builds a battle roster, places the real templates over it and saves what the offscreen backend
// drew as PNG files. The pictures are not compared with anything: a test fails only when a window
// is missing, a tap does not land, a file cannot be saved or an error was logged. Save runs two
// frames first, so a tap or a message just before it is already in the picture.
class RankPictureTest : public uitest::OffscreenPicture<ranktest::RankFixture> {
protected:
    void Save(const std::string& name)
    {
        Frame(2);
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }
    // Twelve players with the longest names; the local player twelfth.
    void Crowd()
    {
        const char* names[] = {"一二三四五六七八九十一二三四",
                               "小红帽",
                               "阿明",
                               "风之子",
                               "气球猎人",
                               "飞天猪",
                               "BalloonKing",
                               "momo",
                               "路人甲",
                               "路人乙",
                               "路人丙"};
        // An orthographic size of 5 at 16:9 shows 5 units up and down and about 8.9 to each side.
        // Measured from the local player at the origin, three places fall inside, such as {1, 2},
        // and eight outside, where hints are needed.
        const Engine::Vector3 places[] = {{20, 3, 0}, {-15, 8, 0}, {0, 14, 0},  {3, -12, 0}, {-20, -2, 0}, {12, 12, 0},
                                          {1, 2, 0},  {-3, -1, 0}, {30, -9, 0}, {-9, 20, 0}, {4, -1, 0}};
        // Eleven values from 1250 down to 300 in steps of 95 all stay above the local player's 40,
        // which keeps it twelfth, below the ten listed rows.
        int value = 1250;
        for (std::uint32_t i = 0; i < 11; ++i, value -= 95)
            Make(100 + i, names[i], value, places[i]);
        Make(ranktest::kLocalId, "我", 40, {0, 0, 0});
    }
};

TEST_F(RankPictureTest, TheLeaderboardAndTheHints)
{
    DataCenter::todayHighestScore = 2860;
    DataCenter::todayHighestScoreName = "今日冠军";
    Crowd();
    auto* hints = Place<LocationHint>("LocationHint");
    ASSERT_NE(hints, nullptr);
    auto* board = Place<RankListUI>("RankListUI");
    ASSERT_NE(board, nullptr);
    hints->SetEnable(true);
    Frame(4);
    Save("RankListUI_Open");
    ASSERT_TRUE(uidriver::Tap(board->Switch.Get()));
    Save("RankListUI_Folded");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RankPictureTest, TheReviveWindow)
{
    Player* owner = Make(ranktest::kLocalId, "我", 40);
    Player* killer = Make(5, "一二三四五六七八九十一二三四", 300);
    owner->lifeScore = 1240;
    owner->lifeBreakCount = 17;
    owner->lifeAliveTime = DFloat(187);
    BattleHooks::ShowWindowWithName(ResurrectionUI::WindowName);
    BattleHooks::ResurrectionUISetInfo(*owner, killer);
    // A broadcast reaches only those listening at that moment, so it follows the showing of the
    // window.
    Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, 154.5f);
    Save("ResurrectionUI");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
