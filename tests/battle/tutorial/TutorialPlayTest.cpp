// The whole authored tutorial, played by scripted buttons to its end.
#include "TutorialPlayer.h"
#include "TutorialSupport.h"

namespace tutorialtest {
namespace {

TEST_F(TutorialTest, APlayerPlaysTheTutorialToItsEnd)
{
    ASSERT_NE(EnterGuide(), nullptr);
    TutorialPlayer person;
    // At most three minutes of frames at 60 per second.
    for (int i = 0; i < 3 * 60 * 60 && !manager->Completed(); ++i) {
        person.Play();
        Frame();
    }
    ASSERT_TRUE(manager->Completed()) << "stuck in step " << (states.empty() ? 0 : states.back().current);
    EXPECT_FALSE(manager->lockstepHeart->Running());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowWindow NoviceUI"), 1);
    // Every step ran, in table order.
    std::vector<int> order;
    for (const StepState& s : states)
        if (s.current != 0 && (order.empty() || order.back() != s.current))
            order.push_back(s.current);
    std::vector<int> table;
    for (const auto& row : CSV_c_guide_template::AllData())
        table.push_back(row->Id);
    EXPECT_EQ(order, table);
    // The enemies were struck down; the player lives.
    PlayerManager* roster = PlayerManager::Instance();
    EXPECT_EQ(roster->GetEnemyList().size(), 2u);
    for (const Player* enemy : roster->GetEnemyList())
        EXPECT_TRUE(enemy->isDead);
    ASSERT_NE(roster->localPlayer, nullptr);
    EXPECT_FALSE(roster->localPlayer->isDead);
    EXPECT_EQ(roster->localPlayer->crownCount(), 1) << "the crown was collected";
    // The tips came and went in the script's order.
    std::vector<std::string> tips;
    for (const std::string& line : calls)
        if (line.rfind("ShowUIObject ", 0) == 0 || line.rfind("HideUIObject ", 0) == 0)
            tips.push_back(line);
    const std::vector<std::string> expected = {
        "ShowUIObject GuideTip_Move",   "HideUIObject GuideTip_Move",    "ShowUIObject GuideTip_Fly",
        "HideUIObject GuideTip_Fly",    "ShowUIObject GuideTip_Dash",    "HideUIObject GuideTip_Dash",
        "ShowUIObject GuideTip_Attack", "HideUIObject GuideTip_Attack",  "ShowUIObject GuideTip_Crown",
        "HideUIObject GuideTip_Crown",  "ShowUIObject GuideTip_Complete"};
    EXPECT_EQ(tips, expected);
    // The music kept playing.
    EXPECT_FALSE(Called("StopMusic"));
}

} // namespace
} // namespace tutorialtest
