/*
 * Plays the notice that ends a match, command 534, against a player prepared in SetUp, and checks
 * division, stars, coins, best values and the events raised. The notice brings the results of two
 * players, and the one whose role id matches the local player counts. Best score and crowns come
 * from the battle hand-over instead of the notice. The total of stars is kept in totalStar, while
 * the division's star is what exceeds the star count of the division below.
 */
#include "StoreTestSupport.h"

#include "gateproto/gateproto.pb.h"

namespace {

using storetest::StoreTest;

class GameResultTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The player: role 31 in division 4 with 15 stars and 1000 coins.
        auto data = std::make_shared<gateproto::PlayerDataRsp>();
        data->mutable_player_data()->set_division(4);
        data->mutable_player_data()->set_star_num(15);
        data->mutable_player_data()->set_coin(1000);
        Dispatch(508, data);
        // The player data answer does not set the role id here, and without it no result in a
        // notice would match the player.
        DataCenter::MetaData().RoleId = 31;
    }

    // The stars are a change to the total, not a new total, and may be negative.
    static std::shared_ptr<gateproto::NtfGameResult> Notice(std::uint32_t roleId, std::uint32_t division, int stars)
    {
        auto notice = std::make_shared<gateproto::NtfGameResult>();
        // Another player's result comes first, with a different division and star change, so
        // taking the first entry would be noticed.
        gateproto::NtfResult* other = notice->add_results();
        other->set_roleid(40);
        other->set_division(2);
        other->set_star_num(1);
        gateproto::NtfResult* mine = notice->add_results();
        mine->set_roleid(roleId);
        mine->set_division(division);
        mine->set_star_num(stars);
        notice->set_next_refresh_time(100);
        notice->set_exp_count(2);
        notice->set_level(13);
        notice->set_add_exp(20);
        notice->set_add_coin(50);
        return notice;
    }
};

TEST_F(GameResultTest, LocalPlayersResultChangesDivisionStarsAndCoins)
{
    handOver->localResult = IBattleHandOver::LocalPlayerResult{120, 4};
    std::vector<std::string> order;
    int listed = 0;
    Listen(DataCenter::OnDivisionListNotify, [&](const auto& results) {
        order.push_back("list");
        listed = results.size();
    });
    std::optional<DivisionChangeInfo> change;
    std::uint32_t coinsAtChange = 0;
    // The coins are read inside the listener, since after the dispatch they already stand at 1050
    // and the order could not be seen.
    Listen(DataCenter::OnDivisionChange, [&](const DivisionChangeInfo& info) {
        order.push_back("change");
        change = info;
        coinsAtChange = DataCenter::MetaData().GoldCoin();
    });

    Dispatch(534, Notice(31, 5, 3));

    EXPECT_EQ(order, (std::vector<std::string>{"list", "change"}));
    EXPECT_EQ(listed, 2);
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->oldInfo.csvId, 4);
    EXPECT_EQ(change->oldInfo.division, 2);
    EXPECT_EQ(change->oldInfo.grade, 1);
    // 15 stars in all, less the 9 of division 3.
    EXPECT_EQ(change->oldInfo.star, 6);
    EXPECT_EQ(change->newInfo.csvId, 5);
    EXPECT_EQ(change->newInfo.division, 2);
    EXPECT_EQ(change->newInfo.grade, 2);
    // The new total is 18, and division 5 counts from the 13 stars of division 4, which leaves 5.
    EXPECT_EQ(change->newInfo.star, 15 + 3 - 13);
    EXPECT_EQ(change->newInfo.nextRefreshTime, 100);
    EXPECT_EQ(change->newInfo.expCount, 2);
    EXPECT_EQ(change->newInfo.level, 13);
    EXPECT_EQ(change->newInfo.addExp, 20);
    EXPECT_EQ(change->newInfo.addCoin, 50);
    EXPECT_EQ(change->starChange, 3);
    EXPECT_EQ(coinsAtChange, 1000u); // the coins come after the event

    EXPECT_EQ(DataCenter::divisionData().csvId, 5);
    EXPECT_EQ(DataCenter::divisionData().star, 5);
    EXPECT_EQ(DataCenter::totalStar, 18);
    // The change also stays on the blackboard, where it can be read after the event has passed.
    EXPECT_EQ(DataCenter::UIBlackBoard().divisionChangeInfo.newInfo.csvId, 5);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1050u);
    EXPECT_EQ(DataCenter::highestScore, 120u);
    EXPECT_EQ(DataCenter::highestCrown, 4u);
}

TEST_F(GameResultTest, BestValuesOnlyGrow)
{
    // The two best values move independently, and an equal value leaves them alone. Compared as an
    // unsigned number, a score of -5 would become 4294967291 and beat the best of 100.
    struct Case {
        int score, crowns;
        std::uint32_t bestScore, bestCrowns;
    };
    const std::vector<Case> cases = {
        {-5, -1, 100, 10}, // a negative value never counts
        {50, 3, 100, 10},
        {200, 10, 200, 10},
        {201, 11, 201, 11},
    };
    DataCenter::highestScore = 100;
    DataCenter::highestCrown = 10;
    for (const Case& c : cases) {
        handOver->localResult = IBattleHandOver::LocalPlayerResult{c.score, c.crowns};
        Dispatch(534, Notice(31, 4, 0));
        EXPECT_EQ(DataCenter::highestScore, c.bestScore) << c.score;
        EXPECT_EQ(DataCenter::highestCrown, c.bestCrowns) << c.crowns;
    }
}

TEST_F(GameResultTest, WithoutAChangeOnlyTheCoinsAndUnlocksMove)
{
    // Skin 1003 unlocks in division 4: move the division without re-evaluating.
    DataCenter::divisionData().csvId = 3;
    // The remembered unlocks are dropped, since SetUp already put the player in division 4.
    DataCenter::ExteriorData()._UnlockedExteriorFastList.clear();
    DataCenter::divisionData().csvId = 4;
    // The division meets the rule, yet the skin still counts as locked: a query by id goes by the
    // remembered unlocks until something evaluates the rules again, as the notice below does.
    ASSERT_TRUE(DataCenter::ExteriorData().ExteriorLocked(1003));

    int changes = 0;
    Listen(DataCenter::OnDivisionChange, [&](const DivisionChangeInfo&) { ++changes; });
    struct Case {
        const char* what;
        std::uint32_t roleId;
        std::uint32_t division;
    };
    for (const Case& c : {Case{"another player", 99, 5}, Case{"a division without a row", 31, 77}}) {
        SCOPED_TRACE(c.what);
        // Read again on each pass, because the coins add up: 1000, 1050, 1100.
        std::uint32_t coins = DataCenter::MetaData().GoldCoin();
        Dispatch(534, Notice(c.roleId, c.division, 3));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(DataCenter::divisionData().csvId, 4);
        EXPECT_EQ(DataCenter::totalStar, 15);
        EXPECT_EQ(DataCenter::MetaData().GoldCoin(), coins + 50);
        EXPECT_FALSE(DataCenter::ExteriorData().ExteriorLocked(1003));
    }
}

TEST_F(GameResultTest, FailedNoticeLoadsTheMainScene)
{
    // The message is complete and would pay 50 coins, so unchanged values show that a failed
    // notice is not applied.
    Dispatch(534, Notice(31, 5, 3), nullptr, 10534);
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 1000u);
    EXPECT_EQ(DataCenter::divisionData().csvId, 4);
}

TEST_F(GameResultTest, AStarTotalLeavingTheTablesRangeIsClampedNotWrapped)
{
    struct Case {
        std::int32_t total;
        int change;
        std::int32_t newTotal;
        std::int32_t starChange;
    };
    // One star above INT32_MAX would wrap to a negative total, so the total stays and the change
    // is 0. From INT32_MAX - 1 there is room for 1 star, whatever the notice asks for. A loss
    // larger than the total stops at 0, so 2 stars give a change of -2.
    const std::vector<Case> cases = {
        {INT32_MAX, 1, INT32_MAX, 0},
        {INT32_MAX - 1, INT32_MAX, INT32_MAX, 1},
        {2, INT32_MIN, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // A new capture per case keeps the count of warnings at one.
        storetest::LogCapture log;
        DataCenter::totalStar = c.total;
        std::optional<DivisionChangeInfo> change;
        Listen(DataCenter::OnDivisionChange, [&](const DivisionChangeInfo& info) { change = info; });
        Dispatch(534, Notice(31, 5, c.change));
        ASSERT_TRUE(change.has_value());
        EXPECT_EQ(DataCenter::totalStar, c.newTotal);
        // The event reports the change that was applied, not the one the notice asked for.
        EXPECT_EQ(change->starChange, c.starChange);
        // The clamp concerns the total alone: with a total of 0 in division 5 the star value is
        // -13.
        EXPECT_EQ(change->newInfo.star, c.newTotal - 13); // above the 13 stars of division 4
        EXPECT_EQ(DataCenter::divisionData().star, c.newTotal - 13);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "star count"), 1u);
        // Listen registers with the fixture as owner. The listener refers to this pass's local, so
        // it must be gone before the next pass.
        DataCenter::OnDivisionChange.RemoveOwner(this);
    }
}

} // namespace
