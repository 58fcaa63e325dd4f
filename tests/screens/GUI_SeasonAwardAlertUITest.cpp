// The season-end award window: what it shows of a finished season, and
// finished seasons claimed one after the other.
#include "SeasonSupport.h"

#include "screens/lobby/GUI_SeasonAwardAlertUI.h"

namespace {

using seasontest::MakeSeason;
using seasontest::SpriteOf;

// Drives the award window against a store that holds two finished seasons and 1000 coins, with
// answers dispatched by hand in place of a server. Open puts the store's first finished season
// into the window and refreshes its parts; Claim then taps the button, checks that one more
// request went out and dispatches an answer paired with that same request. The tests read the
// window, the coins and the store afterwards. The store has to be filled before Open, which
// dereferences the first finished season.
class GUI_SeasonAwardAlertUITest : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = "session";
        // Season 6 ended in Gold I (row 9) and went back to Silver I (row 6);
        // season 7 ended in Diamond I (row 12) and went back to Gold I.
        seasontest::AddSeason(MakeSeason(7, PbCommon::E_Season_End, 12, 9));
        // Season 6 goes in after season 7, yet the tests expect it to be offered first, so the
        // order of insertion must not decide.
        seasontest::AddSeason(MakeSeason(6, PbCommon::E_Season_End, 9, 6));
        DataCenter::MetaData().SetGoldCoin(1000);
    }

    // Opens the window as the main window does.
    GUI_SeasonAwardAlertUI* Open()
    {
        auto* window = Windows().ShowWindowWithName<GUI_SeasonAwardAlertUI>("SeasonAwardAlertUI");
        // ASSERT macros need a function that returns void, so a failed opening is handed back as
        // null for the calling test to assert on.
        if (window == nullptr)
            return nullptr;
        // The refreshes take no arguments, so the season has to be in the window before they run.
        window->SetFinishedSeason(*DataCenter::CompetitionSeason().GetFirstFinishedSeason());
        window->RefreshAwardInfo();
        window->RefreshPreSeasonInfo();
        window->RefreshPostSeasonInfo();
        Frame(2);
        return window;
    }
    // Taps the claim button and hands the server's answer to the store.
    gateproto::DrawSeasonAwardReq Claim(GUI_SeasonAwardAlertUI* window, std::uint16_t result = 0)
    {
        // Earlier claims stay in the list of sent requests, so the check is for one more than
        // before: the second claim of a test goes from 1 to 2.
        const std::size_t before = Sent<gateproto::DrawSeasonAwardReq>().size();
        EXPECT_TRUE(uidriver::TapBound(*window->gameObject(), "TryGetAward"));
        const auto claims = Sent<gateproto::DrawSeasonAwardReq>();
        EXPECT_EQ(claims.size(), before + 1);
        // EXPECT does not leave the function, and back() on an empty list is undefined, so a wrong
        // count returns an empty request here.
        if (claims.size() != before + 1)
            return {};
        Dispatch(580, std::make_shared<gateproto::DrawSeasonAwardRsp>(),
                 std::make_shared<gateproto::DrawSeasonAwardReq>(claims.back()), result);
        Frame();
        return claims.back();
    }
    // A missing reference reads as an empty string, so it fails a comparison instead of crashing
    // the test.
    static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : std::string(); }
};

TEST_F(GUI_SeasonAwardAlertUITest, ShowsTheFinishedSeasonItsDivisionsAndTheCoins)
{
    GUI_SeasonAwardAlertUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->PreSeasonId), "S6 气球大作战");
    EXPECT_EQ(Text(window->PreRankName), "黄金 I");
    EXPECT_EQ(SpriteOf(window->PreRankTitleIcon), "Rank_Gold_3");
    EXPECT_EQ(Text(window->PostRankName), "白银 I");
    EXPECT_EQ(SpriteOf(window->PostRankTitleIcon), "Rank_Silver_3");
    EXPECT_EQ(Text(window->AwardCount), "340");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SeasonAwardAlertUITest, ClaimingTheFirstOfTwoShowsTheSecondAndClaimingTheSecondCloses)
{
    GUI_SeasonAwardAlertUI* window = Open();
    ASSERT_NE(window, nullptr);
    const auto first = Claim(window);
    EXPECT_EQ(first.season_id(), 6u);
    EXPECT_EQ(first.type(), 2u);
    EXPECT_EQ(first.session_id(), "session");
    // 1000 coins at the start plus the 340 shown for season 6; the 440 of season 7 then bring the
    // total to 1780.
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1340u);
    EXPECT_EQ(seasontest::TipText(), "赛季奖励领取成功！");
    ASSERT_EQ(Shown<GUI_SeasonAwardAlertUI>("SeasonAwardAlertUI"), window);
    EXPECT_EQ(window->FinishedSeason().season_id(), 7u);
    EXPECT_EQ(Text(window->PreSeasonId), "S7 气球大作战");
    EXPECT_EQ(Text(window->PreRankName), "钻石 I");
    EXPECT_EQ(Text(window->PostRankName), "黄金 I");
    EXPECT_EQ(Text(window->AwardCount), "440");

    EXPECT_EQ(Claim(window).season_id(), 7u);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1780u);
    EXPECT_EQ(Shown("SeasonAwardAlertUI"), nullptr);
    EXPECT_EQ(DataCenter::CompetitionSeason().GetFirstFinishedSeason(), nullptr);
}

TEST_F(GUI_SeasonAwardAlertUITest, AFailedClaimChangesNothing)
{
    GUI_SeasonAwardAlertUI* window = Open();
    ASSERT_NE(window, nullptr);
    // Any result other than the default 0 stands for a refusal here: the same window has to stay
    // on season 6 with the coins still at 1000.
    Claim(window, 12);
    EXPECT_EQ(Shown<GUI_SeasonAwardAlertUI>("SeasonAwardAlertUI"), window);
    EXPECT_EQ(window->FinishedSeason().season_id(), 6u);
    EXPECT_EQ(Text(window->PreSeasonId), "S6 气球大作战");
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1000u);
}

TEST_F(GUI_SeasonAwardAlertUITest, ClosingLeavesTheSeasonUnclaimed)
{
    GUI_SeasonAwardAlertUI* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "HideWindow"));
    Frame();
    EXPECT_EQ(Shown("SeasonAwardAlertUI"), nullptr);
    EXPECT_TRUE(Sent<gateproto::DrawSeasonAwardReq>().empty());
    ASSERT_NE(DataCenter::CompetitionSeason().GetFirstFinishedSeason(), nullptr);
    EXPECT_EQ(DataCenter::CompetitionSeason().GetFirstFinishedSeason()->season_id(), 6u);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1000u);
}

TEST_F(GUI_SeasonAwardAlertUITest, AKingAwardAnswerLeavesTheWindowAlone)
{
    GUI_SeasonAwardAlertUI* window = Open();
    ASSERT_NE(window, nullptr);
    auto request = std::make_shared<gateproto::DrawSeasonAwardReq>();
    request->set_session_id("session");
    request->set_season_id(6);
    // The season id matches the one on show and the result is a success, so only the award type
    // tells this answer apart from the window's own claim.
    request->set_type(PbCommon::E_BEST_AWARD);
    Dispatch(580, std::make_shared<gateproto::DrawSeasonAwardRsp>(), request);
    Frame();
    EXPECT_EQ(window->FinishedSeason().season_id(), 6u);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1000u);
}

} // namespace
