// The season window made from its template: the days left, the king award's
// places and tip, the claim button and what a claim grants, the division list.
#include "SeasonSupport.h"

#include "screens/lobby/GUI_CompetitionSeasonUI.h"
#include "screens/lobby/GUI_CompetitionSeason_AwardItem.h"
#include "screens/lobby/GUI_SeasonKingAwardItem.h"
#include "ui/GUI_ReminderManager.h"

#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono_literals;
using seasontest::MakeSeason;
using seasontest::SpriteOf;

// The tests put seasons, the player's division and the server time into DataCenter, open the
// season window from its template and read its texts, places and buttons. SetUp gives a running
// season 8, a season 9 still to begin, a player at division 5 and twenty days left; a test that
// needs other values sets them before Open. Claims are followed in both directions: a tap should
// leave a request among the sent messages, and Dispatch then plays the answer together with the
// request it belongs to. Granted skins and coins are read back from DataCenter, not from the
// window.
class GUI_CompetitionSeasonUITest : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = "session";
        // Season 8 ends at the start of 2026-12-31 and asks for division row 7.
        seasontest::AddSeason(MakeSeason(8, PbCommon::E_Season_Not_End));
        // A season that has not begun is present as well, so the window has to pick the running
        // one and cannot just take whatever is there.
        seasontest::AddSeason(MakeSeason(9, PbCommon::E_Season_Not_Begin));
        // Division 5 lies below the 7 that season 8 asks for, so claiming is closed by default.
        // Tests that claim read row 7 before they open the window.
        DataCenter::divisionData().ReadFromCsv(5);
        DataCenter::SetServerTime(seasontest::ServerTimeBefore(2026y / 12 / 31, 24h * 20));
    }

    GUI_CompetitionSeasonUI* Open()
    {
        // Two frames run before the window is returned, so the checks see it after its first
        // updates. A window that could not be shown comes back as null, which the callers check.
        auto* window = Windows().ShowWindowWithName<GUI_CompetitionSeasonUI>("CompetitionSeasonUI");
        Frame(2);
        return window;
    }
    void Close()
    {
        // The frame after hiding lets the window finish closing before a test opens it again with
        // other data.
        Windows().HideWindowWithName("CompetitionSeasonUI");
        Frame();
    }
    // A missing text reads as an empty string, so a check for "" does not tell the two apart.
    static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : std::string(); }
    // This looks at the parents too: an active object under a hidden one counts as not shown, and
    // so does a missing object.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
};

TEST_F(GUI_CompetitionSeasonUITest, TheDaysLeftCountAStartedDayWholeAndNothingFromTheEndDateOn)
{
    struct Case {
        std::chrono::seconds before;
        const char* shown;
    };
    // A started day counts as a whole one: 48 h and 1 s is just over two days and shows 3, exactly
    // 48 h shows 2, and a single second shows 1. From the end date on the count stays at 0 and
    // never turns negative.
    for (const Case& c : {Case{48h + 1s, "3"}, Case{48h, "2"}, Case{5h, "1"}, Case{1s, "1"}, Case{0s, "0"},
                          Case{-3h, "0"}, Case{-24h * 40, "0"}}) {
        // The time is set before Open, so each case needs a newly opened window to show its own
        // count.
        DataCenter::SetServerTime(seasontest::ServerTimeBefore(2026y / 12 / 31, c.before));
        GUI_CompetitionSeasonUI* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(window->EndDateCount), c.shown) << c.before.count() << " s before";
        Close();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_CompetitionSeasonUITest, TheTitleShowsTheRunningSeasonsNameAndDates)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->SeasonId), "S8 气球大作战");
    EXPECT_EQ(Text(window->StartDate), "2026年10月1日");
    EXPECT_EQ(Text(window->EndDate), "2026年12月31日");
    // SetUp puts the clock exactly twenty days before the end date, a whole number of days, so
    // nothing is rounded up.
    EXPECT_EQ(Text(window->EndDateCount), "20");
    // The name in the condition comes from the season's division row 7, not from the player's own
    // division 5.
    EXPECT_EQ(Text(window->AwardCondition), "达到 黄金 III 可领取");
}

TEST_F(GUI_CompetitionSeasonUITest, KingAwardTypesSkinCoinAndNoneShowAPictureWithATipACoinAndNothing)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    // The size is asserted first because the three places are read by index below; their order is
    // that of the season's three rewards.
    ASSERT_EQ(window->KingAwardItems.size(), 3u);
    GUI_SeasonKingAwardItem* skin = window->KingAwardItems[0].Get();
    GUI_SeasonKingAwardItem* coin = window->KingAwardItems[1].Get();
    GUI_SeasonKingAwardItem* none = window->KingAwardItems[2].Get();
    // Season 8: skin 2004 (a balloon), 900 coins, nothing.
    EXPECT_TRUE(skin->gameObject()->ActiveSelf());
    // ShowEffectTip says that the place has a tip to show. The tip object itself stays hidden
    // until a finger holds the place, as the check on EffectTipObject confirms.
    EXPECT_TRUE(skin->ShowEffectTip());
    EXPECT_EQ(SpriteOf(skin->KingAwardIcon), "Skin_Balloon_Cloud");
    EXPECT_EQ(Text(skin->EffectContent), "补给时间-10% 金币+5%");
    EXPECT_FALSE(Active(skin->EffectTipObject));
    EXPECT_TRUE(coin->gameObject()->ActiveSelf());
    EXPECT_FALSE(coin->ShowEffectTip());
    EXPECT_EQ(SpriteOf(coin->KingAwardIcon), "Season_Coin"); // the template's coin picture
    // A place without a reward is switched off completely, not shown with an empty picture.
    EXPECT_FALSE(none->gameObject()->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_CompetitionSeasonUITest, AFlyOrDashSkinRewardCarriesACopyOfItsEffectOnThePlacesLayer)
{
    WriteTable("Configs/Csv/B_csv/b_season_template",
               "ID,BeginYear,BeginMonth,BeginDate,BeginHour,BeginMinute,EndYear,EndMonth,EndDate,EndHour,EndMinute,"
               "DivisionID,RewardType01,RewardValue01,RewardType02,RewardValue02,RewardType03,RewardValue03,"
               "MainUIName,SeasonUIName,Icon\n"
               "id,by,bm,bd,bh,bmi,ey,em,ed,eh,emi,div,t1,v1,t2,v2,t3,v3,main,name,icon\n"
               "8,2026,10,1,0,0,2026,12,31,23,59,7,1,4003,1,9999,2,900,第8赛季,S8,Season_04\n");
    // The season row written above gives skin 4003 to the first place, skin 9999, which the skin
    // table lacks, to the second, and 900 coins to the third.
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    GUI_SeasonKingAwardItem* dash = window->KingAwardItems[0].Get();
    Engine::Transform* icon = dash->KingAwardIcon->transform();
    // The flag is needed because the loop checks the layer only for a child it finds; with no
    // effect under the icon it would pass without testing anything.
    bool effect = false;
    for (Engine::Transform* child : icon->Children())
        if (child->gameObject()->Name() == "Dash_Thunder") {
            effect = true;
            // The copy takes over the layer of the place it is put in, so that it is drawn
            // together with the interface around it.
            EXPECT_EQ(child->gameObject()->Layer(), dash->gameObject()->Layer());
        }
    EXPECT_TRUE(effect);
    EXPECT_EQ(Text(dash->EffectContent), "击败时额外获得皇冠");
    // A skin the table lacks hides its place.
    EXPECT_FALSE(window->KingAwardItems[1]->gameObject()->ActiveSelf());
    // The hidden second place does not stop the third from being filled.
    EXPECT_TRUE(window->KingAwardItems[2]->gameObject()->ActiveSelf());
}

TEST_F(GUI_CompetitionSeasonUITest, AnEffectPathOfTheSkinTableThatLeavesTheResourcesIsRefused)
{
    // A real template beside the resource folder, which a path with ".." or
    // an absolute path would reach.
    const std::string escape = R"({"format": 1, "object": {"name": "Escaped", "components": []}})";
    // The file goes one level above the asset folder and really exists. A path that got through
    // would therefore load it and leave a child under the icon, so the empty child list below
    // means a refusal and not just a file that was not found.
    WriteAsset("../quorvel_season_escape.json", escape);
    // The path has no extension, as resource paths are written without one.
    const std::string outside = (AssetRoot().parent_path() / "quorvel_season_escape").string();
    // Both forms lead to the same file, one by climbing out of the resource folder and one by its
    // absolute path. Each is written into the SkinParam column of skin 2004, the first reward of
    // season 8.
    for (const std::string& hostile : {std::string("../quorvel_season_escape"), outside}) {
        WriteTable("Configs/Csv/B_csv/b_skin_template",
                   "Id,Type,Cost,UnlockType,UnlockValue,EffectType1,EffectValue1,EffectType2,EffectValue2,"
                   "EffectType3,EffectValue3,EffectType4,EffectValue4,EffectType5,EffectValue5,EffectType6,"
                   "EffectValue6,SkinParam,Name,Icon,IntentIcon,ShowIntentIcon,EffectDescription,DetailDescription\n"
                   "id,type,cost,ut,uv,e1,v1,e2,v2,e3,v3,e4,v4,e5,v5,e6,v6,param,name,icon,intent,show,effect,detail\n"
                   "2004,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," +
                       hostile + ",逃逸,Skin_Fly_Star,,-1,越界,越界\n");
        Engine::Resources::UnloadUnusedAssets(); // the table's text read before
        // Cleared for each form, so that the first error checked below comes from this opening.
        errors.clear();
        GUI_CompetitionSeasonUI* window = Open();
        ASSERT_NE(window, nullptr);
        GUI_SeasonKingAwardItem* place = window->KingAwardItems[0].Get();
        // Only the effect is left out: the place stays visible and still shows the description
        // from the table.
        EXPECT_TRUE(place->gameObject()->ActiveSelf()) << hostile;
        EXPECT_EQ(Text(place->EffectContent), "越界") << hostile;
        EXPECT_TRUE(place->KingAwardIcon->transform()->Children().empty()) << hostile;
        ASSERT_FALSE(errors.empty()) << hostile;
        EXPECT_NE(errors.front().find("refused path"), std::string::npos) << errors.front();
        Close();
    }
    // The file lies outside the asset folder, so the test removes it itself.
    std::filesystem::remove(AssetRoot().parent_path() / "quorvel_season_escape.json");
}

TEST_F(GUI_CompetitionSeasonUITest, ATipHeldByOneFingerIsNotEndedByAnotherFingersRelease)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    GUI_SeasonKingAwardItem* place = window->KingAwardItems[0].Get();
    // Both fingers press the same point, so only their ids tell them apart.
    const Engine::Vector2 at = uidriver::CentreOf(*place);
    // Queued input takes effect in the frame that follows, which is why each press and release has
    // its own Frame.
    Engine::Input::QueuePointerDown(0, at);
    Frame();
    EXPECT_TRUE(place->TouchingAwardItem());
    EXPECT_EQ(place->TouchingId(), 0);
    EXPECT_TRUE(Active(place->EffectTipObject));
    Engine::Input::QueuePointerDown(1, at);
    Frame();
    // A second finger on a held place does not take it over; the id of the first stays recorded.
    EXPECT_EQ(place->TouchingId(), 0);
    Engine::Input::QueuePointerUp(1, at);
    Frame();
    // The release of finger 1 does not match the recorded id 0 and is ignored. Only the release of
    // finger 0 below ends the hold, hides the tip and sets the id back to NoTouch.
    EXPECT_TRUE(place->TouchingAwardItem());
    EXPECT_TRUE(Active(place->EffectTipObject));
    Engine::Input::QueuePointerUp(0, at);
    Frame();
    EXPECT_FALSE(place->TouchingAwardItem());
    EXPECT_EQ(place->TouchingId(), GUI_SeasonKingAwardItem::NoTouch);
    EXPECT_FALSE(Active(place->EffectTipObject));
}

TEST_F(GUI_CompetitionSeasonUITest, ACoinPlaceIsHeldWithoutShowingATip)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    GUI_SeasonKingAwardItem* coin = window->KingAwardItems[1].Get();
    // An id other than 0 shows that the place records the finger that pressed it. Holding works as
    // on a skin place, but with ShowEffectTip false there is no tip to open.
    Engine::Input::QueuePointerDown(3, uidriver::CentreOf(*coin));
    Frame();
    EXPECT_EQ(coin->TouchingId(), 3);
    EXPECT_FALSE(Active(coin->EffectTipObject));
}

TEST_F(GUI_CompetitionSeasonUITest, BelowTheNeededDivisionTheClaimButtonStaysDisabledAndAClaimGrantsNothing)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->KingAwardButton->Interactable());
    // PositiveSide is the side with the award still to claim, NegativeSide the claimed one. Too
    // low a division disables the button but does not switch the sides.
    EXPECT_TRUE(Active(window->AwardButtonCouple.PositiveSide));
    // The result of the tap is not checked, since the button is disabled; what counts is that no
    // request goes out.
    uidriver::TapBound(*window->gameObject(), "TryGetKingAward");
    EXPECT_TRUE(Sent<gateproto::DrawSeasonAwardReq>().empty());

    // An answer to a claim made elsewhere still marks the award drawn.
    auto request = std::make_shared<gateproto::DrawSeasonAwardReq>();
    // The answer is an empty message, so the season and the kind of award can only come from the
    // request dispatched with it. Both have to be filled in for the window to mark the right
    // award.
    request->set_session_id("session");
    request->set_season_id(8);
    request->set_type(PbCommon::E_BEST_AWARD);
    Dispatch(580, std::make_shared<gateproto::DrawSeasonAwardRsp>(), request);
    Frame();
    EXPECT_TRUE(window->CurrentSeason()->best_drawn());
    EXPECT_FALSE(Active(window->AwardButtonCouple.PositiveSide));
    EXPECT_TRUE(Active(window->AwardButtonCouple.NegativeSide));
    // Marking an award as drawn and granting it are separate: the sides switch, but without the
    // needed division neither the skin nor the 900 coins are added.
    EXPECT_FALSE(DataCenter::ExteriorData().HasExterior(2004));
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 0u);
}

TEST_F(GUI_CompetitionSeasonUITest, AClaimAtTheNeededDivisionShowsTheClaimedSideAndGrantsSkinAndCoinsAtOnce)
{
    // The player stands exactly on the needed row 7, so this also tests that the condition
    // includes the division itself.
    DataCenter::divisionData().ReadFromCsv(7);
    // Starting from 50 coins shows that the reward is added to the balance and does not replace
    // it.
    DataCenter::MetaData().SetGoldCoin(50);
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->KingAwardButton->Interactable());
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "TryGetKingAward"));
    const auto claims = Sent<gateproto::DrawSeasonAwardReq>();
    // One tap has to give one request. The captured message is used again for the answers below,
    // so they match the claim that was sent.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].session_id(), "session");
    EXPECT_EQ(claims[0].season_id(), 8u);
    EXPECT_EQ(claims[0].type(), 1u);

    // A failed answer changes nothing.
    Dispatch(580, nullptr, std::make_shared<gateproto::DrawSeasonAwardReq>(claims[0]), 7);
    Frame();
    // After a failure the award can still be claimed and the balance is untouched, so the
    // successful answer that follows for the same claim can still be applied.
    EXPECT_TRUE(Active(window->AwardButtonCouple.PositiveSide));
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 50u);

    Dispatch(580, std::make_shared<gateproto::DrawSeasonAwardRsp>(),
             std::make_shared<gateproto::DrawSeasonAwardReq>(claims[0]));
    Frame();
    EXPECT_FALSE(Active(window->AwardButtonCouple.PositiveSide));
    EXPECT_TRUE(Active(window->AwardButtonCouple.NegativeSide));
    EXPECT_TRUE(DataCenter::ExteriorData().HasExterior(2004));
    // The 50 coins from before plus the 900 of the second place make 950; the skin of the first
    // place is granted by the same answer.
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 950u);
    EXPECT_EQ(seasontest::TipText(), "恭喜你领取了赛季最高奖励！");
}

TEST_F(GUI_CompetitionSeasonUITest, TheClaimButtonsRedDotShowsAnUndrawnAwardAndAClaimedAwardStaysClaimedOnReopening)
{
    GUI_ReminderManager::Instance()->Init(); // as the scene manager does when it wakes
    // The division is raised before the reminder is refreshed, so the refresh finds an award that
    // is within reach and not yet drawn. The window opens after both and shows the dot at once.
    DataCenter::divisionData().ReadFromCsv(7);
    DataCenter::ReminderData().RefreshSeasonRemind();
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::Transform* dot = window->transform()->Find("AwardPanel/DrawBnt/RedDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->gameObject()->ActiveSelf());

    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "TryGetKingAward"));
    const auto claims = Sent<gateproto::DrawSeasonAwardReq>();
    ASSERT_EQ(claims.size(), 1u);
    Dispatch(580, std::make_shared<gateproto::DrawSeasonAwardRsp>(),
             std::make_shared<gateproto::DrawSeasonAwardReq>(claims[0]));
    Frame();
    // The dot goes out with the answer, without another refresh or a new opening of the window.
    EXPECT_FALSE(dot->gameObject()->ActiveSelf());

    Close();
    // A second refresh works the reminder out again from the season data. The award is marked as
    // drawn there, so neither the dot nor the claimable side may return.
    DataCenter::ReminderData().RefreshSeasonRemind();
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Active(window->AwardButtonCouple.PositiveSide));
    EXPECT_TRUE(Active(window->AwardButtonCouple.NegativeSide));
    // The dot is looked up again from the window just opened; the earlier pointer belongs to the
    // opening before it.
    EXPECT_FALSE(window->transform()->Find("AwardPanel/DrawBnt/RedDot")->gameObject()->ActiveSelf());
}

TEST_F(GUI_CompetitionSeasonUITest, AnAwardAlreadyDrawnOpensOnTheClaimedSide)
{
    // Season 8 is the only one added as running, so it is entry 0. The flag is set on the stored
    // season before Open, and the window has to choose its side from that alone, with no claim in
    // this session.
    DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_Not_End)[0].set_best_drawn(true);
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Active(window->AwardButtonCouple.PositiveSide));
    EXPECT_TRUE(Active(window->AwardButtonCouple.NegativeSide));
}

TEST_F(GUI_CompetitionSeasonUITest, WithoutARunningSeasonTheTemplateStaysAndTheDivisionListStillShows)
{
    // This removes the season to come as well as the running one, so there is nothing to take a
    // title, dates or rewards from.
    DataCenter::CompetitionSeason()._SeasonDic.clear();
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->SeasonId), "");
    EXPECT_EQ(Text(window->EndDateCount), "0");
    // A claim needs a season to name, so the tap must not send a request.
    uidriver::TapBound(*window->gameObject(), "TryGetKingAward");
    EXPECT_TRUE(Sent<gateproto::DrawSeasonAwardReq>().empty());
    // The list is filled from the division table and does not depend on a season, so it keeps its
    // full length.
    EXPECT_EQ(window->GridLayoutHelper->ItemCount(), CSV_b_division_temlate::DateCount());
}

TEST_F(GUI_CompetitionSeasonUITest, TheDivisionListShowsEveryDivisionWithItsBadgeNameAndCoins)
{
    GUI_CompetitionSeasonUI* window = Open();
    ASSERT_NE(window, nullptr);
    GUI_GridLayoutGroupHelper* list = window->GridLayoutHelper.Get();
    // The count is asserted before entries are taken by index, because the checks below go
    // straight to entries 0 and 4.
    ASSERT_EQ(list->ItemCount(), 13);
    // The list hands out its entries by a general type; the cast gives the award item, or null if
    // the entry is driven by another class.
    auto* first = dynamic_cast<GUI_CompetitionSeason_AwardItem*>(list->GetAtIndex(0)->LogicObject());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SpriteOf(first->RankTitleIcon), "Rank_Bronze_1");
    EXPECT_EQ(Text(first->RankTitleName), "青铜 III");
    EXPECT_EQ(Text(first->AwardCount), "100");
    // Indexes start at 0, so entry 4 is division row 5. Checking an entry further down shows that
    // each row gets its own data and not a repeat of the first.
    auto* fifth = dynamic_cast<GUI_CompetitionSeason_AwardItem*>(list->GetAtIndex(4)->LogicObject());
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(Text(fifth->RankTitleName), "白银 II");
    EXPECT_EQ(Text(fifth->AwardCount), "220");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
