// The team ranking window: the local team's place and suffix, the task's
// name, a block per team by place with its badge, colour, score and member
// rows, and the friend request from a member row.
#include "ResultSupport.h"

#include "screens/battle/GameTeamRankItem.h"
#include "screens/battle/GameTeamRankItemAll.h"
#include "screens/battle/GameTeamRankUI.h"

#include "engine/Transform.h"

namespace {

using resulttest::ActiveSelf;
using resulttest::Entry;
using resulttest::LocalId;
using resulttest::SpriteOf;
using resulttest::TextOf;

// Builds a match result, opens the real team ranking window on it and reads back what the window
// drew. Tests make the teams first and call Open afterwards. ChildrenWith then collects the team
// blocks under scrollContent and the member rows under each block, so a block's index is its place
// minus one. Player ids tie the parts together: the same ids appear in the made teams, in the
// friend list filled by SetUp and in the expected rows.
class GameTeamRankUITest : public resulttest::ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        // Room 2001 is the default for the tests. One that needs another task name selects its
        // room again before calling Open.
        SelectRoom(2001);
        gateproto::FriendInfo friendInfo;
        friendInfo.set_role_id(22);
        // MakeTeams puts this same id into team 2, so the first test meets a row whose player is
        // already a friend.
        DataCenter::SocialData().AddCurrentFriend(friendInfo);
    }
    // Team 2 (blue) 90, team 1 (red) 50 with the local player, team 3
    // (yellow) 30.
    void MakeTeams() { MakeAll({{11, 1, 20}, {LocalId, 1, 30}, {21, 2, 60}, {22, 2, 20}, {23, 2, 10}, {32, 3, 30}}); }
    GameTeamRankUI* Open()
    {
        auto* window = Windows().ShowWindowWithName<GameTeamRankUI>("GameTeamRankUI");
        Frame(2);
        return window;
    }
    // Looks at direct children only and skips those without a T. Member rows are therefore not
    // found from scrollContent, only from their own block. The result is empty when nothing
    // matches.
    template <class T>
    static std::vector<T*> ChildrenWith(const Engine::GameObject& parent)
    {
        std::vector<T*> found;
        for (Engine::Transform* child : parent.transform()->Children())
            if (auto* c = child->gameObject()->GetComponent<T>())
                found.push_back(c);
        return found;
    }
};

TEST_F(GameTeamRankUITest, TheLocalTeamsPlaceTheTaskAndABlockPerTeamByPlace)
{
    MakeTeams();
    GameTeamRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    // The local team has 20 + 30 = 50 points and only team 2, with 90, stands above it, hence
    // place 2.
    EXPECT_EQ(TextOf(window->TextRank), "2");
    EXPECT_EQ(TextOf(window->RankSuffixTxt), "nd");
    EXPECT_EQ(TextOf(window->AimTxt), "积分");
    const auto blocks = ChildrenWith<GameTeamRankItemAll>(*window->scrollContent);
    // This has to stop the test on a mismatch, because the loop below indexes expected by the
    // block's number.
    ASSERT_EQ(blocks.size(), 3u);
    struct Expected {
        const char* score;
        const char* badge;
        const char* background;
        // In display order, which is by score and not the order in which MakeTeams lists them: the
        // local player with 30 comes before player 11 with 20.
        std::vector<std::uint32_t> members;
        // A team with a single member never reaches the second background, so yellow leaves it
        // empty.
        const char* rowBackgrounds[2];
    };
    const Expected expected[] = {
        {"90", "Rank_01", "Team_Bg_Blue", {21, 22, 23}, {"Row_Blue_1", "Row_Blue_2"}},
        {"50", "Rank_02", "Team_Bg_Red", {LocalId, 11}, {"Row_Red_1", "Row_Red_2"}},
        {"30", "Rank_03", "Team_Bg_Yellow", {32}, {"Row_Yellow_1", ""}},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        const GameTeamRankItemAll& block = *blocks[i];
        const Expected& e = expected[i];
        EXPECT_EQ(TextOf(block.TeamScore), e.score);
        EXPECT_EQ(SpriteOf(block.RankImg.Get()), e.badge);
        EXPECT_EQ(SpriteOf(block.BgImg.Get()), e.background);
        const auto rows = ChildrenWith<GameTeamRankItem>(*block.gameObject());
        ASSERT_EQ(rows.size(), e.members.size());
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const GameTeamRankItem& row = *rows[j];
            EXPECT_EQ(row.playerId, e.members[j]);
            EXPECT_EQ(TextOf(row.nameTxt), "玩家" + std::to_string(e.members[j]));
            // Backgrounds alternate down the block: for players 21, 22 and 23 they are Row_Blue_1,
            // Row_Blue_2 and Row_Blue_1 again.
            EXPECT_EQ(SpriteOf(row.bgImg.Get()), e.rowBackgrounds[j % 2]);
            EXPECT_FLOAT_EQ(row.transform()->LocalPosition().y,
                            static_cast<float>(block.ItemInit_Y - static_cast<int>(j) * block.ItemHeight));
            // Not for the local player (31) nor the friend (22).
            const bool offered = e.members[j] != LocalId && e.members[j] != 22;
            EXPECT_EQ(ActiveSelf(row.Btn_attention->gameObject()), offered) << e.members[j];
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameTeamRankUITest, TheSuffixAndTheTaskName)
{
    // Place 0 is no real rank; it must fall through to "th" just as 4 does.
    const std::pair<int, const char*> suffixes[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {0, "th"}};
    for (const auto& [place, suffix] : suffixes)
        EXPECT_EQ(GameTeamRankUI::RankSuffix(place), suffix) << place;

    SelectRoom(2002);
    MakeTeams();
    GameTeamRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->AimTxt), "皇冠");
}

TEST_F(GameTeamRankUITest, AMemberRowSendsItsFriendRequestOnce)
{
    MakeTeams();
    GameTeamRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    const auto blocks = ChildrenWith<GameTeamRankItemAll>(*window->scrollContent);
    ASSERT_EQ(blocks.size(), 3u);
    // Block 0 is the winning team 2 and its top row is player 21, neither the local player nor a
    // friend, so the request button is on offer.
    GameTeamRankItem* row = ChildrenWith<GameTeamRankItem>(*blocks[0]->gameObject())[0];
    ASSERT_TRUE(uidriver::Tap(row->Btn_attention.Get()));
    // The second tap must still land on the button, yet it may not add another request to the one
    // counted below.
    ASSERT_TRUE(uidriver::Tap(row->Btn_attention.Get()));
    const auto requests = Sent<gateproto::ApplyAddFriendReq>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].role_id(), 21u);
    EXPECT_FALSE(row->Btn_attention->Interactable());
    EXPECT_FALSE(row->Btn_text->gameObject()->ActiveSelf());
}

TEST_F(GameTeamRankUITest, WithoutTheBattleTheWindowStaysEmptyAndItsButtonsStillLeave)
{
    MakeTeams();
    // The teams are made before the battle goes, so the empty window comes from the missing battle
    // and not from a lack of players.
    UnloadBattle();
    GameTeamRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ChildrenWith<GameTeamRankItemAll>(*window->scrollContent).empty());
    ASSERT_TRUE(uidriver::TapNamed<Engine::Button>(*window->gameObject(), "ContinueButton"));
    EXPECT_EQ(Shown("GameTeamRankUI"), nullptr);
    // The steps are compared in order: the Main scene loads first and MainUI follows as the next
    // round.
    EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"scene Main", "next round MainUI"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
