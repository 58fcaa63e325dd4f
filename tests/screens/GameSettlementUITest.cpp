// The settlement window: a row per player by place with its columns, badge,
// background and add-friend button, the local player's own row, the friend
// request sent once per row, and the way back to the lobby.
#include "ResultSupport.h"

#include "screens/battle/GameSettlementItem.h"
#include "screens/battle/GameSettlementUI.h"

namespace {

using resulttest::ActiveSelf;
using resulttest::Entry;
using resulttest::LocalId;
using resulttest::SpriteOf;
using resulttest::TextOf;

// The fixture prepares the two sources that decide a row's button and the local player's coins:
// player 8 is already a friend, and the change on the blackboard has 75 coins. The battle itself
// is made by MakeFour, so a test can also open the window without it.
class GameSettlementUITest : public resulttest::ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        SelectRoom(1001);
        gateproto::FriendInfo friendInfo;
        friendInfo.set_role_id(8);
        DataCenter::SocialData().AddCurrentFriend(friendInfo);
        // Deliberately not the 33 coins of the local player's entry in MakeFour, so that a test
        // can tell which of the two sources a text came from.
        DataCenter::UIBlackBoard().divisionChangeInfo.newInfo.addCoin = 75;
    }
    // Four players: 7 first, the local player second, the friend 8 third, 9 fourth.
    void MakeFour()
    {
        // The entries are not in ranking order, so rows in the right places prove that they were
        // sorted. The third number decides: 90, 60, 40, 10 give the order 7, local, 8, 9. After it
        // come kills, bursts, head, division, stars and coins, as the expected table of the first
        // test shows.
        MakeAll({{9, -1, 10, 0, 1, 4, 2, 1, 11},
                 {LocalId, -1, 60, 2, 6, 3, 7, 2, 33},
                 {7, -1, 90, 4, 9, 2, 13, 5, 44},
                 {8, -1, 40, 1, 4, 12, 4, 0, 22}});
    }
    // Two frames run before the window is returned; the rows are read after that. It can be null,
    // which the tests assert on.
    GameSettlementUI* Open()
    {
        auto* window = Windows().ShowWindowWithName<GameSettlementUI>("GameSettlementUI");
        Frame(2);
        return window;
    }
    static std::vector<GameSettlementItem*> Rows(const GameSettlementUI& window)
    {
        std::vector<GameSettlementItem*> rows;
        // The order of the children is the order on screen, so an index in the result is the place
        // minus one. Children without the item component are passed over.
        for (Engine::Transform* child : window.scrollContent->transform()->Children())
            if (auto* row = child->gameObject()->GetComponent<GameSettlementItem>())
                rows.push_back(row);
        return rows;
    }
    static bool Offered(const GameSettlementItem& row)
    {
        // A row with no button bound counts as not offering one.
        return row.Btn_attention && row.Btn_attention->gameObject()->ActiveSelf();
    }
};

TEST_F(GameSettlementUITest, RowsFollowTheRankingWithTheirColumnsBadgesAndBackgrounds)
{
    MakeFour();
    GameSettlementUI* window = Open();
    ASSERT_NE(window, nullptr);
    const auto rows = Rows(*window);
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        std::uint32_t id;
        const char* kills;
        const char* value;
        const char* bursts;
        const char* division;
        const char* divisionIcon;
        const char* stars;
        const char* head;
        const char* coin;
        const char* badge; // "" when hidden
        bool odd;
    };
    // Listed by place. The first three places have a badge, the fourth has only its number, and
    // the backgrounds alternate, starting with bg1 on the first row.
    const Expected expected[] = {
        {7, "4", "90", "9", "王者", "Rank_King_1", "5", "Head_02", "44", "Rank_01", true},
        {LocalId, "2", "60", "6", "黄金 III", "Rank_Gold_1", "2", "Head_03", "33", "Rank_02", false},
        {8, "1", "40", "4", "白银 III", "Rank_Silver_1", "0", "Head_12", "22", "Rank_03", true},
        {9, "0", "10", "1", "青铜 II", "Rank_Bronze_2", "1", "Head_04", "11", "", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        const GameSettlementItem& row = *rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(row.playerId, e.id);
        EXPECT_EQ(TextOf(row.rankTxt), std::to_string(i + 1));
        EXPECT_EQ(TextOf(row.nameTxt), "玩家" + std::to_string(e.id));
        EXPECT_EQ(TextOf(row.killNumTxt), e.kills);
        EXPECT_EQ(TextOf(row.scoreTxt), e.value);
        EXPECT_EQ(TextOf(row.breakNumTxt), e.bursts);
        EXPECT_EQ(TextOf(row.divisionName), e.division);
        EXPECT_EQ(SpriteOf(row.divisionIcon.Get()), e.divisionIcon);
        EXPECT_EQ(TextOf(row.divisionCount), e.stars);
        EXPECT_EQ(SpriteOf(row.headerIcon.Get()), e.head);
        EXPECT_EQ(TextOf(row.coinTxt), e.coin);
        // An empty name means that the badge must be hidden, and then its sprite is not compared,
        // as it does not matter.
        EXPECT_EQ(ActiveSelf(row.rankImg->gameObject()), *e.badge != '\0');
        if (*e.badge != '\0') {
            EXPECT_EQ(SpriteOf(row.rankImg.Get()), e.badge);
        }
        // The two checks together require exactly one of the backgrounds to be active.
        EXPECT_EQ(ActiveSelf(row.bg1.Get()), e.odd);
        EXPECT_EQ(ActiveSelf(row.bg2.Get()), !e.odd);
    }
    // The add-friend button: not for the local player, not for the friend.
    EXPECT_TRUE(Offered(*rows[0]));
    EXPECT_FALSE(Offered(*rows[1]));
    EXPECT_FALSE(Offered(*rows[2]));
    EXPECT_TRUE(Offered(*rows[3]));

    // The own row repeats the place, 2, and its badge from the ranking, but its coins are the 75
    // of the blackboard and not the 33 shown in the list.
    const GameSettlementMyItem& own = *window->selfItem;
    EXPECT_EQ(TextOf(own.rankTxt), "2");
    EXPECT_EQ(SpriteOf(own.rankImg.Get()), "Rank_02");
    EXPECT_EQ(TextOf(own.nameTxt), "玩家31");
    EXPECT_EQ(TextOf(own.coinTxt), "75");
    EXPECT_EQ(own.playerId, LocalId);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameSettlementUITest, InAPracticeRoomNoRowOffersTheAddFriendButton)
{
    SelectRoom(3001);
    // The same four players as before, so rows 7 and 9, which offer the button in room 1001, show
    // that the room type alone takes it away.
    MakeFour();
    GameSettlementUI* window = Open();
    ASSERT_NE(window, nullptr);
    const auto rows = Rows(*window);
    ASSERT_EQ(rows.size(), 4u);
    for (const GameSettlementItem* row : rows)
        EXPECT_FALSE(Offered(*row)) << row->playerId;
}

TEST_F(GameSettlementUITest, AFriendRequestIsSentOncePerRowAndItsButtonStaysOff)
{
    MakeFour();
    GameSettlementUI* window = Open();
    ASSERT_NE(window, nullptr);
    // The first row is player 7, neither the local player nor a friend, so the button is there to
    // be tapped.
    GameSettlementItem* first = Rows(*window)[0];
    ASSERT_TRUE(uidriver::Tap(first->Btn_attention.Get()));
    const auto requests = Sent<gateproto::ApplyAddFriendReq>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].role_id(), 7u);
    EXPECT_EQ(requests[0].session_id(), "session");
    // The row's state changes with the tap, before any answer has come in.
    EXPECT_TRUE(first->isAttention);
    EXPECT_FALSE(first->Btn_attention->Interactable());
    EXPECT_FALSE(first->Btn_text->gameObject()->ActiveSelf());
    // A failure answer does not give the button back; a second call sends nothing.
    Dispatch(559, nullptr, std::make_shared<gateproto::ApplyAddFriendReq>(requests[0]), 1);
    Frame();
    // Called directly, past the disabled button, so the method itself must refuse to send a second
    // request.
    first->Btn_Attention();
    EXPECT_EQ(Sent<gateproto::ApplyAddFriendReq>().size(), 1u);
    EXPECT_FALSE(first->Btn_attention->Interactable());
}

TEST_F(GameSettlementUITest, WithoutTheBattleTheWindowStaysEmpty)
{
    MakeFour();
    // The players are made first and the battle is then unloaded, so the empty list comes from the
    // missing battle and not from a battle without players.
    UnloadBattle();
    GameSettlementUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Rows(*window).empty());
    EXPECT_EQ(TextOf(window->selfItem->nameTxt), "");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameSettlementUITest, ContinuePlaysTheSameModeAgainAndBackOnlyLoadsTheLobby)
{
    struct Case {
        const char* button;
        std::vector<std::string> steps;
    };
    // Both buttons load the lobby scene. Continue adds a second step after it, which has to come
    // in this order because the next round starts from there.
    const Case cases[] = {
        {"ContinueButton", {"scene Main", "next round MainUI"}},
        {"BackLobbyButton", {"scene Main"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // No players are made here; both buttons have to work on an empty list as well.
        GameSettlementUI* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(uidriver::TapNamed<Engine::Button>(*window->gameObject(), c.button));
        // No frame runs between the tap and this check, so the window must close within the tap
        // itself.
        EXPECT_EQ(Shown("GameSettlementUI"), nullptr);
        EXPECT_EQ(LoadingSteps(), c.steps);
        EXPECT_TRUE(loading->IsLoading());
        Windows().HideAllWindow(); // the loading window of the run
        Frame();
    }
}

} // namespace
