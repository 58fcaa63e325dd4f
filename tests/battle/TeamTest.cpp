/*
 * Checks how teams take their colour from their id, rank themselves and their members, and follow
 * changes in the players that belong to them. Players made by the fixture ask RosterQuery::teamFor
 * for their team, and the fixture answers from its own map, so players with the same team id share
 * one Team. A change of crown count then runs from the player to its team, which re-sorts its
 * members, sums the score and raises its event. The last tests look at the player alone: which
 * value counts under which room task, and what death and revival reset.
 */
#include "BattleServicesSupport.h"

#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "battle/player/Player.h"

#include "engine/GameObject.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using battletest::ServicesTest;

// The map owns the teams while the engine owns the players, which point at their teams; the teams
// therefore have to outlive the players, and the order in TearDown sees to that.
class TeamTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        SelectRoomTask(2); // crown room: the ranking value is the crown count
        RosterQuery::teamFor = [this](int id) {
            // The reference lets the new team be stored in the map slot, so the next request for
            // the same id returns the same pointer.
            auto& team = teams[id];
            if (!team) {
                team = std::make_unique<Team>();
                team->SetTeamId(id);
            }
            return team.get();
        };
    }
    void TearDown() override
    {
        Engine::FrameLoop::Reset(); // players first: they leave their teams
        teams.clear();
        ServicesTest::TearDown();
    }

    // The engine's game object owns the returned player, so the pointer is good until that object
    // is destroyed or the frame loop is reset.
    Player* MakePlayer(std::uint32_t id, int teamId)
    {
        Player* p = Engine::GameObject::Create("Player" + std::to_string(id))->AddComponent<Player>();
        PlayerPrepareInfo info;
        info.playerId = id;
        info.teamId = teamId;
        p->Initialize(info, nullptr);
        return p;
    }

    static std::vector<std::uint32_t> Ids(const Team& team)
    {
        std::vector<std::uint32_t> ids;
        for (const Player* p : team.members)
            ids.push_back(p->id);
        return ids;
    }

    std::map<int, std::unique_ptr<Team>> teams;
};

TEST(TeamColourTest, IdGivesTheColour)
{
    struct Case {
        int id;
        TeamColor colour;
        Engine::Color rgba;
    };
    // The last two rows show that the RGBA value does not follow from teamColor alone: ids 2 and 4
    // are both Blue but have different RGBA values.
    const Case cases[] = {
        {1, TeamColor::Red, {1, 0, 0, 1}},
        {2, TeamColor::Blue, {73 / 255.0f, 189 / 255.0f, 239 / 255.0f, 1}},
        {3, TeamColor::Yellow, {1, 0.92156863f, 0.015686275f, 1}},
        {4, TeamColor::Blue, {0, 1, 0, 1}}, // keeps the colour it was made with
        {0, TeamColor::Blue, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        Team team;
        team.SetTeamId(c.id);
        EXPECT_EQ(team.GetTeamId(), c.id);
        EXPECT_EQ(team.teamColor, c.colour) << c.id;
        EXPECT_EQ(team.GetTeamColorRGBA(), c.rgba) << c.id;
    }
    Team yellow;
    yellow.SetTeamId(3);
    // An id without a colour of its own leaves the previous colour in place; it does not go back
    // to the Blue of a new team.
    yellow.SetTeamId(7);
    EXPECT_EQ(yellow.teamColor, TeamColor::Yellow);
}

// The roster's ranking of teams: highest score first, ties in their order.
TEST(TeamRankTest, TeamsSortStablyByScore)
{
    Team a, b, c, d;
    a.score = 5;
    b.score = 7;
    c.score = 7;
    d.score = 5;
    std::vector<Team*> teams = {&a, &b, &c, &d};
    Team::SortTeams(teams);
    EXPECT_EQ(teams, (std::vector<Team*>{&b, &c, &a, &d}));
    c.score = 9;
    Team::SortTeams(teams);
    EXPECT_EQ(teams, (std::vector<Team*>{&c, &b, &a, &d}));
    EXPECT_TRUE(c > b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a < d);
}

// Values 5, 7, 7 sort to 7, 7, 5 with the sevens in their previous order.
TEST_F(TeamTest, RecountSortsStablyAndSums)
{
    Player* a = MakePlayer(1, 1);
    Player* b = MakePlayer(2, 1);
    Player* c = MakePlayer(3, 1);
    // The map slot is filled when the first player asks for its team, so this dereference has to
    // come after MakePlayer.
    Team& team = *teams[1];
    std::vector<int> scores;
    team.OnTeamScoreChange.Add([&scores](Team* t) { scores.push_back(t->score); });

    // Each change recounts the whole team, so the event reports the running sums 5, 5 + 7 = 12 and
    // 12 + 7 = 19.
    a->SetCrownCount(5);
    b->SetCrownCount(7);
    c->SetCrownCount(7);
    EXPECT_EQ(Ids(team), (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_EQ(team.score, 19);
    EXPECT_EQ(scores, (std::vector<int>{5, 12, 19}));

    a->SetCrownCount(7); // a tie with the leaders: a stays behind them
    EXPECT_EQ(Ids(team), (std::vector<std::uint32_t>{2, 3, 1}));
    c->SetCrownCount(8);
    EXPECT_EQ(Ids(team), (std::vector<std::uint32_t>{3, 2, 1}));
    // Players 2 and 1 now tie at 7 and keep their order from the previous sort, and the sum is 7 +
    // 7 + 0 = 14.
    c->SetCrownCount(0);
    EXPECT_EQ(Ids(team), (std::vector<std::uint32_t>{2, 1, 3}));
    EXPECT_EQ(team.score, 14);
}

TEST_F(TeamTest, RemovedMembersNoLongerCount)
{
    Player* a = MakePlayer(1, 2);
    Player* b = MakePlayer(2, 2);
    Team& team = *teams[2];
    team.Remove(a);
    a->SetCrownCount(4);
    EXPECT_EQ(team.score, 0);
    EXPECT_EQ(team.GetPlayerCount(), 1);
    b->SetCrownCount(1);
    EXPECT_EQ(team.score, 1);
    EXPECT_FALSE(team.Contains(a));

    // The argument is a player id, here that of b; that the team also has id 2 plays no part.
    team.RemoveById(2);
    EXPECT_EQ(team.GetPlayerCount(), 0);
}

TEST_F(TeamTest, TeammatesShareATeam)
{
    Player* a = MakePlayer(1, 1);
    Player* b = MakePlayer(2, 1);
    Player* c = MakePlayer(3, 2);
    // Team id 0 stands for no team: the player's team pointer stays null, which is why solo is not
    // even its own teammate.
    Player* solo = MakePlayer(4, 0);
    EXPECT_TRUE(Team::IsTeammate(a, b));
    EXPECT_TRUE(Team::IsTeammate(a, a));
    EXPECT_FALSE(Team::IsTeammate(a, c));
    EXPECT_FALSE(Team::IsTeammate(a, solo));
    EXPECT_FALSE(Team::IsTeammate(solo, solo));
    EXPECT_EQ(solo->team, nullptr);
}

TEST_F(TeamTest, TeamNo1MarkReachesEveryMember)
{
    Player* a = MakePlayer(1, 3);
    Player* b = MakePlayer(2, 3);
    teams[3]->SetTeamNo1Mark(true);
    EXPECT_TRUE(a->teamNo1Mark);
    EXPECT_TRUE(b->teamNo1Mark);
}

TEST_F(TeamTest, ADestroyedPlayerLeavesItsTeam)
{
    Player* a = MakePlayer(1, 1);
    MakePlayer(2, 1);
    Engine::Destroy(a->gameObject());
    // The frame step lets the destroy take effect before the member list is read.
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Ids(*teams[1]), (std::vector<std::uint32_t>{2}));
}

TEST_F(TeamTest, TraceHoldsIdColourScoreAndMembers)
{
    Player* a = MakePlayer(5, 1);
    MakePlayer(6, 1);
    a->SetCrownCount(2);
    StateTrace trace(true);
    teams[1]->AddToTrace(trace);
    // The member lines hold player ids, not positions: member[0]=5 is the player with id 5.
    std::vector<std::string> expected = {"teamId=1", "teamColor=0", "score=2", "member[0]=5", "member[1]=6"};
    EXPECT_EQ(trace.Dump(), expected);
}

// The least player: balloons, score and crowns by the room's task, death
// and revival.
TEST_F(TeamTest, PlayerValuesFollowTheRoomTask)
{
    Player* p = MakePlayer(1, 0);
    int scoreEvents = 0;
    p->OnScoreChange.Add([&](Player*) { ++scoreEvents; });
    p->SetScore(10); // crown room: ignored
    EXPECT_EQ(p->score(), 0);
    p->SetCrownCount(-2);
    EXPECT_EQ(p->crownCount(), 0);
    p->SetCrownCount(3);
    EXPECT_EQ(p->sortValue(), 3);

    // The task changes under a living player: the crown count of 3 is still set, but sortValue now
    // follows the score.
    SelectRoomTask(1);
    p->SetScore(10);
    // Setting the value it already has raises no event, and neither did the ignored call in the
    // crown room, so the count stays at 1.
    p->SetScore(10);
    EXPECT_EQ(scoreEvents, 1);
    p->SetScore(-4);
    EXPECT_EQ(p->score(), 0);
    EXPECT_EQ(p->sortValue(), 0);
    p->SetScore(6);
    EXPECT_EQ(p->sortValue(), 6);

    // Without a selected room there is no task to choose a value by, so sortValue is 0 despite a
    // score of 6 and 3 crowns.
    DataCenter::UIBlackBoard().SetSelectedRoomCSV(nullptr);
    EXPECT_EQ(p->sortValue(), 0);
}

TEST_F(TeamTest, PlayerDiesAtNoBalloonsAndRevives)
{
    Player* p = MakePlayer(1, 0);
    std::vector<std::string> events;
    p->OnPlayerDeath.Add([&](Player*) { events.push_back("death"); });
    p->OnHpChange.Add([&](Player* q) { events.push_back("hp " + std::to_string(q->hp())); });
    int over = 0;
    // This timer shows that death empties the player's timer manager without running the end
    // callbacks: the count drops to 0 and over stays 0.
    p->timerManager.AddTimer(std::make_shared<Timer>(DFloat(5), [&] { ++over; }));
    p->comRef.inputHandle->CommandInput(0);
    p->comRef.inputHandle->curInput().isForbidInput = true;

    EXPECT_EQ(p->hp(), 3);
    p->SetHp(2);
    // -1 is clamped to 0, and the death event comes before the hp event, so a death handler runs
    // before the listeners hear of the new value.
    p->SetHp(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"hp 2", "death", "hp 0"}));
    EXPECT_TRUE(p->isDead);
    EXPECT_EQ(p->timerManager.timerCount(), 0);
    EXPECT_EQ(over, 0);

    p->RevivePlayer();
    EXPECT_FALSE(p->isDead);
    EXPECT_EQ(p->hp(), 3);
    EXPECT_EQ(p->comRef.inputHandle->curInput().ConvertToUint(), 0u);
    EXPECT_FALSE(p->comRef.inputHandle->curInput().isForbidInput);
}

} // namespace
