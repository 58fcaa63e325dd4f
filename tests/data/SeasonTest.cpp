/*
 * Feeds season and reminder messages (583, 580, 584) to the store and checks the season list, the
 * division derived from the star total and the reminder counts. Where a test needs a season dot,
 * it hands over a season list and sets divisionData().csvId itself, because the dot depends on
 * both: the running season's table row names a division, and the dot shows once the player has
 * reached it. Handlers added to the data blocks last until the store is cleared after the test.
 */
#include "StoreTestSupport.h"

#include "gateproto/gateproto.pb.h"

namespace {

using storetest::StoreTest;

quorveldb::Season Season(std::uint32_t id, PbCommon::ESeasonState state, bool bestDrawn = false)
{
    quorveldb::Season season;
    season.set_season_id(id);
    season.set_state(state);
    season.set_best_drawn(bestDrawn);
    return season;
}

class SeasonTest : public StoreTest {
protected:
    void Seasons(std::vector<quorveldb::Season> seasons)
    {
        google::protobuf::RepeatedPtrField<quorveldb::Season> list;
        for (auto& season : seasons)
            *list.Add() = season;
        DataCenter::CompetitionSeason().SetSeasonList(&list);
    }
    std::uint32_t SeasonDot()
    {
        return DataCenter::ReminderData().GetReminderUnit(PbCommon::E_Season_Award)._ReminderCount;
    }
};

TEST_F(SeasonTest, SeasonEndMovesOnToTheNextSeason)
{
    // Season 7 stands before 5, so taking the first season that has not begun would fail: the
    // lowest id has to follow.
    Seasons({Season(7, PbCommon::E_Season_Not_Begin), Season(5, PbCommon::E_Season_Not_Begin),
             Season(4, PbCommon::E_Season_Not_End)});
    // Differs from the 3 in the notice, so the division before the season's end can be told from
    // the one after it.
    DataCenter::divisionData().csvId = 4;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> finished;
    DataCenter::CompetitionSeason().OnSeasonFinished.Add(
        [&](std::uint32_t division, std::uint32_t stars) { finished.emplace_back(division, stars); });

    auto notice = std::make_shared<gateproto::NtfSeasonEnd>();
    notice->set_season_id(4);
    notice->set_division_id(3);
    notice->set_star_num(8);
    Dispatch(583, notice);

    CompetitionSeasonData& seasons = DataCenter::CompetitionSeason();
    ASSERT_NE(seasons.CurrentSeason(), nullptr);
    EXPECT_EQ(seasons.CurrentSeason()->season_id(), 5u);
    EXPECT_EQ(seasons.CurrentSeason()->state(), static_cast<std::uint32_t>(PbCommon::E_Season_Not_End));
    ASSERT_EQ(seasons.GetSeasonList(PbCommon::E_Season_Not_Begin).size(), 1u);
    EXPECT_EQ(seasons.GetSeasonList(PbCommon::E_Season_Not_Begin)[0].season_id(), 7u);
    const quorveldb::Season* ended = seasons.GetFirstFinishedSeason();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->season_id(), 4u);
    EXPECT_EQ(ended->state(), static_cast<std::uint32_t>(PbCommon::E_Season_End));
    EXPECT_EQ(ended->division_id(), 4u); // the division it was played in
    EXPECT_EQ(ended->after_division_id(), 3u);
    // The division follows the new star total: 8 stars lie in division 3.
    EXPECT_EQ(DataCenter::totalStar, 8);
    // NeedStar is a running total: rows 2 and 3 hold 6 and 9, so 8 stars fall in row 3, with 8 - 6
    // = 2 counted inside it.
    EXPECT_EQ(DataCenter::divisionData().csvId, 3);
    EXPECT_EQ(DataCenter::divisionData().star, 2);
    EXPECT_EQ(finished, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 8}}));
    // The dot was set for season 5 while the division was still 4.
    EXPECT_EQ(SeasonDot(), 1u);
}

TEST_F(SeasonTest, AStarTotalBeyondTheTablesIsClampedNotWrapped)
{
    storetest::LogCapture log;
    auto notice = std::make_shared<gateproto::NtfSeasonEnd>();
    notice->set_season_id(4);
    notice->set_division_id(5);
    // The largest unsigned value; cast to a signed 32-bit int it would become -1. The total stops
    // at INT32_MAX instead, and the warning quotes the number as it was received.
    notice->set_star_num(0xFFFFFFFFu);
    Dispatch(583, notice);
    EXPECT_EQ(DataCenter::totalStar, INT32_MAX);
    EXPECT_EQ(DataCenter::divisionData().csvId, 5); // the last row holds every count beyond the table
    // 13 is the NeedStar of row 4, the row below the last.
    EXPECT_EQ(DataCenter::divisionData().star, INT32_MAX - 13);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "4294967295"), 1u);
}

TEST_F(SeasonTest, AwardsClearTheDotOrTheFinishedSeason)
{
    Seasons(
        {Season(4, PbCommon::E_Season_End), Season(5, PbCommon::E_Season_End), Season(7, PbCommon::E_Season_Not_End)});
    DataCenter::divisionData().csvId = 5;
    // Comes after the list and the division, as it works the dot out from them. Season 7 is
    // running and its row asks for division 3, which 5 satisfies.
    DataCenter::ReminderData().RefreshSeasonRemind();
    ASSERT_EQ(SeasonDot(), 1u);
    std::vector<int> awards;
    DataCenter::CompetitionSeason().OnGetSeasonAward.Add(
        [&](PbCommon::ESeasonAwardType type) { awards.push_back(type); });

    // The answers are empty messages, so the season and the award type have to come from the
    // request paired with them.
    auto draw = [](std::uint32_t season, std::uint32_t type) {
        auto req = std::make_shared<gateproto::DrawSeasonAwardReq>();
        req->set_season_id(season);
        req->set_type(type);
        return req;
    };
    Dispatch(580, Make<gateproto::DrawSeasonAwardRsp>(), draw(7, PbCommon::E_BEST_AWARD));
    EXPECT_EQ(SeasonDot(), 0u);
    // Drawing the normal award takes season 4 off the finished ones and 5 moves up. The failed
    // draw for 5 leaves it there and raises no event.
    Dispatch(580, Make<gateproto::DrawSeasonAwardRsp>(), draw(4, PbCommon::E_NORMAL_AWARD));
    EXPECT_EQ(DataCenter::CompetitionSeason().GetFirstFinishedSeason()->season_id(), 5u);
    Dispatch(580, nullptr, draw(5, PbCommon::E_NORMAL_AWARD), 10580);
    EXPECT_EQ(DataCenter::CompetitionSeason().GetFirstFinishedSeason()->season_id(), 5u);
    EXPECT_EQ(awards, (std::vector<int>{1, 2}));
}

TEST_F(SeasonTest, SeasonDotRule)
{
    struct Case {
        const char* what;
        std::vector<quorveldb::Season> seasons;
        int division;
        std::uint32_t dot;
    };
    // The award asks for division 3, so with division 9 a missing dot is down to the season.
    // Season 6 has no table row. In the last case 6 is chosen over 7 and gives 0, where 7 would
    // have given 1 (9 >= 3).
    const std::vector<Case> cases = {
        {"no running season", {Season(4, PbCommon::E_Season_End)}, 9, 0},
        {"a season without a row", {Season(6, PbCommon::E_Season_Not_End)}, 9, 0},
        {"best award drawn", {Season(4, PbCommon::E_Season_Not_End, true)}, 9, 0},
        {"division below the award's", {Season(4, PbCommon::E_Season_Not_End)}, 2, 0},
        {"division reached", {Season(4, PbCommon::E_Season_Not_End)}, 3, 1},
        {"the lowest running id decides",
         {Season(7, PbCommon::E_Season_Not_End), Season(6, PbCommon::E_Season_Not_End)},
         9,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the season list and dot of one row from deciding the next.
        DataCenter::ClearStore();
        Seasons(c.seasons);
        DataCenter::divisionData().csvId = c.division;
        DataCenter::ReminderData().RefreshSeasonRemind();
        EXPECT_EQ(SeasonDot(), c.dot);
    }
}

TEST_F(SeasonTest, NewMessageCountsSetTheReminders)
{
    std::vector<std::pair<int, std::uint32_t>> unit;
    DataCenter::ReminderData().RegistReminderAction(
        PbCommon::E_Message_Mail,
        [&](PbCommon::ENewMessageType type, std::uint32_t count) { unit.emplace_back(type, count); });
    auto notice = std::make_shared<gateproto::NtfNewMessageNum>();
    notice->set_type(PbCommon::E_Message_Mail);
    notice->set_num(4);
    Dispatch(584, notice);
    EXPECT_TRUE(DataCenter::ReminderData().Remind(PbCommon::E_Message_Mail));
    EXPECT_FALSE(DataCenter::ReminderData().Remind(PbCommon::E_Message_Friend_Apply));
    // Zero clears the reminder but is still reported to the subscriber, hence the second pair, {2,
    // 0}.
    notice->set_num(0);
    Dispatch(584, notice);
    EXPECT_FALSE(DataCenter::ReminderData().Remind(PbCommon::E_Message_Mail));
    EXPECT_EQ(unit, (std::vector<std::pair<int, std::uint32_t>>{{2, 4}, {2, 0}}));
}

} // namespace
