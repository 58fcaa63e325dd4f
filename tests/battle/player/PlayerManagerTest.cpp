/*
 * Checks how the roster ranks players and teams, picks chase targets, builds the result list and
 * lets players go. Crown changes reach the roster through the players' events: it re-sorts, moves
 * the leader's marks and tells its listeners. Order therefore depends on the sequence of the
 * setter calls as well as on the values, and the cases use that sequence to settle ties. Team
 * cases switch the room type before any player is made.
 */
#include "PlayerTestSupport.h"

#include "battle/Team.h"
#include "core/Messenger.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using playertest::PlayerTest;

// At namespace scope because the listener is passed as a plain function pointer, and a lambda that
// captures cannot be turned into one. The case that uses it sets it back to 0 first.
int gBroadcasts = 0;

class PlayerManagerTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The rank is decided by SetCrownCount in the cases below, so scores can be left alone.
        SelectRoomTask(2); // crown room: the ranking value is the crown count
    }

    // A player with these crowns and burst balloons, made before it joins
    // the roster (as a rebuilt player's values are).
    Player* Ranked(std::uint32_t id, int crowns, int breaks)
    {
        PlayerPrepareInfo info;
        info.playerId = id;
        Player* player = Engine::GameObject::Create("Player")->AddComponent<Player>();
        // Values are set between Initialize and AddPlayer, so the roster sorts the player once,
        // with its final values, and no crown event moves it. Make would add it with nothing
        // first.
        player->Initialize(info, nullptr);
        player->SetCrownCount(crowns);
        player->SetBreakCount(breaks);
        roster->AddPlayer(player);
        return player;
    }

    std::vector<std::uint32_t> SortIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const Player* player : roster->GetSortList())
            ids.push_back(player->id);
        return ids;
    }
};

// Rank goes by crowns, then by burst balloons; on a full tie the player that has held the value
// longer stays ahead.
TEST_F(PlayerManagerTest, EqualValuesRankByBurstBalloonsThenByTimeHeld)
{
    Player* a = Ranked(1, 3, 2);
    Player* b = Ranked(2, 3, 1);
    Player* c = Ranked(3, 3, 2);
    // C ties A on both and goes behind it; B has fewer burst balloons.
    EXPECT_EQ(SortIds(), (std::vector<std::uint32_t>{1, 3, 2}));

    // B gains a crown: it leads, and the leader's mark moves to it.
    a->SetNo1Mark(true);
    b->SetCrownCount(4);
    EXPECT_EQ(SortIds(), (std::vector<std::uint32_t>{2, 1, 3}));
    EXPECT_TRUE(b->no1Mark);
    EXPECT_FALSE(a->no1Mark);

    // A's crowns change and change back: it goes behind C, which it tied.
    a->SetCrownCount(2);
    a->SetCrownCount(3);
    EXPECT_EQ(SortIds(), (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_FALSE(c->no1Mark);
    EXPECT_TRUE(b->no1Mark);
}

TEST_F(PlayerManagerTest, BurstBalloonsAloneDoNotReRank)
{
    Ranked(1, 3, 1);
    Player* b = Ranked(2, 3, 1);
    gBroadcasts = 0;
    // The unary plus turns the lambda into a function pointer. The messenger is global, so the
    // listener is cleared at the end of the case, or it would go on counting in others.
    Messenger::AddListener(
        MessengerType::BattleSortListChange, +[] { ++gBroadcasts; });
    // 5 burst balloons against 1 would win the tie, but the setter starts no new sort. The higher
    // count takes effect only when something else sorts the list.
    b->SetBreakCount(5);
    EXPECT_EQ(SortIds(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(gBroadcasts, 0);
    b->RefreshName("Renamed"); // a name change only redraws
    EXPECT_EQ(gBroadcasts, 1);
    EXPECT_EQ(SortIds(), (std::vector<std::uint32_t>{1, 2}));
    Messenger::Clear();
}

TEST_F(PlayerManagerTest, TeamsPassEachOtherOnlyWithAGreaterScore)
{
    // Must come before the players are made and before the crowns change, since the marks given
    // depend on the room type.
    DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Team);
    Player* red = Make(1, 1);
    Player* blue = Make(2, 2);
    int sorts = 0;
    roster->OnSortTeamListChange.Add([&] { ++sorts; });
    auto order = [this] {
        std::vector<int> ids;
        for (const Team* team : roster->GetSortTeamList())
            ids.push_back(team->teamId);
        return ids;
    };
    red->SetCrownCount(2);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(red->teamNo1Mark);
    blue->SetCrownCount(2); // equal: the order stays
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(red->teamNo1Mark);
    blue->SetCrownCount(3); // greater: blue leads
    EXPECT_EQ(order(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(blue->teamNo1Mark);
    EXPECT_FALSE(red->teamNo1Mark);
    // One event for each of the three crown changes, including the one that left the order as it
    // was.
    EXPECT_EQ(sorts, 3);
    // In team rooms the personal leader's mark is not shown.
    EXPECT_FALSE(blue->no1Mark);
}

// One walk over candidates in list order. The distances, also those in the names, are squared, so
// the limit of 600 units is 360000 and that value itself is already out.
struct TargetCase {
    const char* name;
    std::vector<PlayerManager::TargetCandidate> candidates; // player slots 0..2 filled in below
    // Gives humans precedence over bots, but only one way: a bot does not replace a human already
    // chosen, while a bot chosen first stays unless a human is nearer.
    bool targetRealPlayer;
    int expected; // slot, -1 for none
};

TEST_F(PlayerManagerTest, TheChaseTargetWalk)
{
    Player* slots[3] = {Make(1), Make(2), Make(3)};
    auto at = [&](int slot, int distanceSquared, bool isAI, bool inSupply = false) {
        return PlayerManager::TargetCandidate{slots[slot], DFloat(distanceSquared), isAI, inSupply};
    };
    // The outcome depends on the order of the candidates. One in a supply point is taken at once,
    // so the nearer player behind it is not looked at. The value just inside the limit is one raw
    // unit below 360000 x 65536, which needs 64 bits.
    const TargetCase cases[] = {
        {"a bot at 50 before a human at 100: the bot, also for a real player",
         {at(0, 50, true), at(1, 100, false)},
         true,
         0},
        {"a human at 100, then a bot at 50: the human for a real player",
         {at(0, 100, false), at(1, 50, true)},
         true,
         0},
        {"a human at 100, then a bot at 50: else the bot", {at(0, 100, false), at(1, 50, true)}, false, 1},
        {"a candidate in a supply point ends the walk", {at(0, 300, true, true), at(1, 100, false)}, true, 0},
        {"the nearer of two humans", {at(0, 300, false), at(1, 100, false), at(2, 200, false)}, true, 1},
        {"an equal distance does not replace", {at(0, 100, true), at(1, 100, false)}, true, 0},
        {"600 units is too far", {at(0, 360000, false)}, true, -1},
        {"just inside 600 units",
         {PlayerManager::TargetCandidate{slots[2], DFloat::FromRaw(360000LL * 65536 - 1), false, false}},
         false,
         2},
        {"nobody", {}, true, -1},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* expected = c.expected < 0 ? nullptr : slots[c.expected];
        EXPECT_EQ(PlayerManager::ChooseTarget(c.candidates, c.targetRealPlayer), expected);
    }
}

TEST_F(PlayerManagerTest, TheTargetSearchSkipsTheDeadItselfAndTeammates)
{
    Player* bot = Make(900, 1, true);
    Player* mate = Make(1, 1);
    Player* dead = Make(2, 2);
    dead->SetHp(0);
    // The roster holds only the searcher, a teammate and a dead enemy here, so nothing can be
    // chosen; the living enemy added next is the first valid target.
    EXPECT_EQ(roster->FindTargetPlayer(bot, true), nullptr);
    Player* enemy = Make(3, 2);
    EXPECT_EQ(roster->FindTargetPlayer(bot, true), enemy);
    EXPECT_NE(roster->FindTargetPlayer(bot, true), mate);
}

TEST_F(PlayerManagerTest, GetPlayerMatchesOnlyIdsWithinThe32BitRange)
{
    Player* player = Make(5);
    EXPECT_EQ(roster->GetPlayer(5), player);
    // Cut to 32 bits, this id would be 5 and would wrongly find the player; the lookup has to
    // compare the full width.
    EXPECT_EQ(roster->GetPlayer((std::uint64_t{1} << 32) + 5), nullptr);
    EXPECT_EQ(roster->GetPlayer(std::numeric_limits<std::uint64_t>::max()), nullptr);
    EXPECT_EQ(roster->GetPlayer(6), nullptr);
}

TEST_F(PlayerManagerTest, TheResultListHoldsTheHumansWithTheirPlaces)
{
    Player* bot = Ranked(900, 9, 0);
    // Set after joining, so the bot is ranked like anybody else. With 9 crowns it holds place 1,
    // is left out of the result list, and the humans keep places 2 and 3.
    bot->isAIPlayer = true;
    Player* first = Ranked(31, 5, 3);
    Player* second = Ranked(7, 2, 0);
    first->SetKillCount(2);
    first->supplyScoreCount = 4;
    const auto results = roster->ConvertToProto();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].role_id(), 31u);
    EXPECT_EQ(results[0].rank(), 2u);
    // Outside team rooms the personal place stays 0 and rank carries the player's own place.
    EXPECT_EQ(results[0].rank_personal(), 0u);
    EXPECT_EQ(results[0].break_num(), 3u);
    EXPECT_EQ(results[0].kill_num(), 2u);
    EXPECT_EQ(results[0].crown(), 5u);
    EXPECT_EQ(results[0].property_num(), 4u);
    // True only if each required protobuf field was set; without that the message could not be
    // sent.
    EXPECT_TRUE(results[0].IsInitialized());
    EXPECT_EQ(results[1].role_id(), 7u);
    EXPECT_EQ(results[1].rank(), 3u);
    (void)second;
}

TEST_F(PlayerManagerTest, InTeamRoomsTheRankIsTheTeamsPlace)
{
    DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Team);
    Player* red = Make(31, 1);
    Player* blue = Make(7, 2);
    Player* blueMate = Make(8, 2);
    blue->SetCrownCount(1);
    blueMate->SetCrownCount(1);
    // Last on purpose: all three hold one crown, so red goes behind both blue players, and its
    // team has 1 crown against 2.
    red->SetCrownCount(1);
    // Players: 7, 8, 31 by value (31 changed last); teams: blue (2), red (1).
    const auto results = roster->ConvertToProto();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].role_id(), 31u);
    EXPECT_EQ(results[2].rank(), 2u);
    EXPECT_EQ(results[2].rank_personal(), 3u);
    EXPECT_EQ(results[0].rank(), 1u);
    EXPECT_EQ(results[0].rank_personal(), 1u);
}

TEST_F(PlayerManagerTest, TheLocalPlayersTeamComesFirstOnScreen)
{
    Make(1, 1);
    Make(2, 2);
    // Id 31 is the local player, so team 3 moves to the front and the other teams keep their
    // order.
    Make(31, 3);
    int finished = 0;
    roster->OnTeamInitializeFinish.Add([&] { ++finished; });
    roster->AdjustUITeamList();
    std::vector<int> ids;
    for (const Team* team : roster->GetUITeamList())
        ids.push_back(team->teamId);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayerManagerTest, ARemovedPlayerLeavesEveryList)
{
    Player* local = Make(31, 1);
    Make(2, 1);
    ASSERT_EQ(roster->localPlayer, local);
    roster->RemovePlayer(local);
    EXPECT_EQ(roster->localPlayer, nullptr);
    EXPECT_EQ(roster->GetPlayer(31), nullptr);
    EXPECT_EQ(roster->GetSortList().size(), 1u);
    EXPECT_EQ(local->team, nullptr);
    EXPECT_EQ(roster->FindTeam(1)->GetPlayerCount(), 1);
    EXPECT_TRUE(local->leftRoom);
    EXPECT_EQ(GameTicker::Instance()->Ticks().size(), 1u);
    EXPECT_EQ(EntityManager::Instance()->Entities().size(), 1u);
    // Its events no longer reach the roster.
    local->SetCrownCount(9);
    EXPECT_EQ(roster->GetSortList().size(), 1u);
}

TEST_F(PlayerManagerTest, TheResultNoticeMovesAPlayersDivision)
{
    // NeedStar of a division is subtracted when its stars are exceeded: 8 + 3 = 11 passes the 10
    // of division 1 and leaves 1 star in division 2.
    assets.Write("Configs/Csv/B_csv/b_division_temlate", "ID,NeedStar\nid,need\n1,10\n2,30\n3,60\n");
    PlayerPrepareInfo info;
    info.playerId = 31;
    info.divisionCsvId = 1;
    info.star = 8;
    Player* player = Engine::GameObject::Create("Player")->AddComponent<Player>();
    player->Initialize(info, nullptr);
    roster->AddPlayer(player);
    ASSERT_EQ(player->divisionData.star, 8);
    google::protobuf::RepeatedPtrField<gateproto::NtfResult> results;
    gateproto::NtfResult* mine = results.Add();
    mine->set_roleid(31);
    mine->set_division(2);
    mine->set_star_num(3);
    // Nobody in the roster has this id. The entry must be passed over and must not touch the
    // player above.
    gateproto::NtfResult* stranger = results.Add();
    stranger->set_roleid(99);
    stranger->set_division(3);
    stranger->set_star_num(1);
    // The roster hears the notice through this event, so the player has to be in it before the
    // event is raised.
    DataCenter::RaiseOnDivisionListNotify(results);
    // 8 + 3 = 11 stars in all; division 2 starts after 10.
    EXPECT_EQ(player->divisionData.csvId, 2);
    EXPECT_EQ(player->divisionData.star, 1);
}

} // namespace
