// Offscreen pictures of the season and world-rank windows, written under the
// build tree for review: the running season (tip held, claimed, without a
// season), the season-end award, and the world ranking's two row kinds and
// its retry box.
#include "SeasonSupport.h"

#include "screens/lobby/GUI_CompetitionSeasonUI.h"
#include "screens/lobby/GUI_SeasonAwardAlertUI.h"
#include "screens/lobby/GUI_SeasonKingAwardItem.h"
#include "screens/lobby/WorldRankUI.h"
#include "ui/GUI_ReminderManager.h"

#include "../ui/OffscreenPicture.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using seasontest::Entry;
using seasontest::MakeSeason;

// Each test puts seasons or rankings in place, opens a window and saves the frame it draws as a
// PNG. Season data goes into the store before the window opens, while a ranking is given
// afterwards, because AnswerRank replies to a request the open window has already sent. The
// pictures are not compared with anything: a test fails on a missing window, a tap or touch that
// does not register, a failed save, or an error logged by the time TearDown runs.
class SeasonPicture : public uitest::OffscreenPicture<screentest::ScreenFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        DataCenter::sessionId = "session";
        // A fixed clock keeps any remaining time in the pictures the same on every run: 20 days
        // and 3 hours before the midnight that starts 31 December 2026 is 10 December, 21:00 local
        // time.
        DataCenter::SetServerTime(seasontest::ServerTimeBefore(2026y / 12 / 31, 24h * 20 + 3h));
    }
    void TearDown() override
    {
        // Covers every test of the class, so the tests need no check of their own. The message is
        // evaluated only when the check fails, so front() is not called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        OffscreenPicture::TearDown();
    }
    void Save(const std::string& name)
    {
        Frame(2);
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png")) << name;
    }
    GUI_CompetitionSeasonUI* OpenSeason()
    {
        auto* window = Windows().ShowWindowWithName<GUI_CompetitionSeasonUI>("CompetitionSeasonUI");
        Frame(2);
        return window;
    }
    WorldRankUI* OpenRank()
    {
        auto* window = Windows().ShowWindowWithName<WorldRankUI>("WorldRankUI");
        Frame(2);
        return window;
    }
    void AnswerRank(const std::vector<Entry>& entries)
    {
        const auto requests = Sent<gateproto::RankInfoReq>();
        ASSERT_FALSE(requests.empty());
        // The newest recorded request is copied and handed back with the answer, so after a tab
        // change the reply belongs to the latest request. A failed assertion in this helper ends
        // the helper, not the calling test.
        Dispatch(536, seasontest::RankAnswer(entries), std::make_shared<gateproto::RankInfoReq>(requests.back()));
        Frame(2);
    }

    // Ranks 2 to 4 share the param 9 and are told apart by their stars: 33, 32 and 31.
    const std::vector<Entry> divisionTop{{1, "云端飞侠", 3, 13, 60}, {2, "小熊快跑", 5, 9, 33},
                                         {3, "气球猎手", 1, 9, 32},  {4, "泡泡糖", 2, 9, 31},
                                         {5, "风之子", 4, 5, 14},    {6, "阿狸", 6, 2, 3}};
    const std::vector<Entry> scoreTop{{1, "星星点灯", 2, 9820}, {2, "云端飞侠", 3, 9400}, {3, "阿狸", 6, 8800},
                                      {4, "小熊快跑", 5, 8100}, {5, "气球猎手", 1, 7700}, {6, "泡泡糖", 7, 6900}};
};

TEST_F(SeasonPicture, TheRunningSeasonWithTheSkinTipHeld)
{
    seasontest::AddSeason(MakeSeason(8, PbCommon::E_Season_Not_End));
    DataCenter::divisionData().ReadFromCsv(8);
    GUI_ReminderManager::Instance()->Init();
    DataCenter::ReminderData().RefreshSeasonRemind(); // the claim button's red dot
    GUI_CompetitionSeasonUI* window = OpenSeason();
    ASSERT_NE(window, nullptr);
    // No pointer-up follows, so the finger still rests on the item during the two frames that Save
    // draws.
    Engine::Input::QueuePointerDown(0, uidriver::CentreOf(*window->KingAwardItems[0]));
    Frame();
    ASSERT_TRUE(window->KingAwardItems[0]->TouchingAwardItem());
    Save("CompetitionSeasonUI");
}

TEST_F(SeasonPicture, AClaimedKingAwardWithADashEffectAndThreePlaces)
{
    // Row 8 runs from 1 October to 31 December 2026, a span that contains the fixture's clock, and
    // fills all three reward pairs: 1/4003, 2/900 and 1/1005.
    WriteTable("Configs/Csv/B_csv/b_season_template",
               "ID,BeginYear,BeginMonth,BeginDate,BeginHour,BeginMinute,EndYear,EndMonth,EndDate,EndHour,EndMinute,"
               "DivisionID,RewardType01,RewardValue01,RewardType02,RewardValue02,RewardType03,RewardValue03,"
               "MainUIName,SeasonUIName,Icon\n"
               "id,by,bm,bd,bh,bmi,ey,em,ed,eh,emi,div,t1,v1,t2,v2,t3,v3,main,name,icon\n"
               "8,2026,10,1,0,0,2026,12,31,23,59,7,1,4003,2,900,1,1005,第8赛季,S8 气球大作战,Season_04\n");
    seasontest::AddSeason(MakeSeason(8, PbCommon::E_Season_Not_End, 1, 1, true));
    DataCenter::divisionData().ReadFromCsv(8);
    ASSERT_NE(OpenSeason(), nullptr);
    Save("CompetitionSeasonUI_Claimed");
}

TEST_F(SeasonPicture, NoRunningSeasonLeavesTheTemplateAndShowsTheDivisionList)
{
    ASSERT_NE(OpenSeason(), nullptr);
    Save("CompetitionSeasonUI_NoSeason");
}

TEST_F(SeasonPicture, TheSeasonEndAward)
{
    // Division 9 followed by 6 gives the two sides of the change different values; the defaults of
    // MakeSeason would make both 1.
    seasontest::AddSeason(MakeSeason(6, PbCommon::E_Season_End, 9, 6));
    DataCenter::MetaData().SetGoldCoin(1000);
    auto* window = Windows().ShowWindowWithName<GUI_SeasonAwardAlertUI>("SeasonAwardAlertUI");
    ASSERT_NE(window, nullptr);
    // The result is dereferenced at once, so the ended season has to be in the store before this
    // line.
    window->SetFinishedSeason(*DataCenter::CompetitionSeason().GetFirstFinishedSeason());
    window->RefreshAwardInfo();
    window->RefreshPreSeasonInfo();
    window->RefreshPostSeasonInfo();
    Save("SeasonAwardAlertUI");
}

TEST_F(SeasonPicture, TheDivisionRanking)
{
    ASSERT_NE(OpenRank(), nullptr);
    AnswerRank(divisionTop);
    Save("WorldRankUI");
}

TEST_F(SeasonPicture, TheScoreRanking)
{
    WorldRankUI* window = OpenRank();
    ASSERT_NE(window, nullptr);
    AnswerRank(divisionTop);
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "ScoreTab"));
    // The frame runs before the second answer, so that AnswerRank picks up the request of the
    // score tab.
    Frame();
    AnswerRank(scoreTop);
    Save("WorldRankUI_Score");
}

TEST_F(SeasonPicture, TheRetryBoxOfARankingThatFailedToArrive)
{
    ASSERT_NE(OpenRank(), nullptr);
    // The send error is raised by hand in place of an answer, and the box is asserted before the
    // picture is taken.
    Network::NetworkManager::OnSendProtocolError.Invoke({535});
    Frame();
    ASSERT_NE(Shown("GUI_MessageBox"), nullptr);
    Save("WorldRankUI_Retry");
}

} // namespace
