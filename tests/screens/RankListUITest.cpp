// The leaderboard: the rows of the ranking, the local player's own row, the
// today row, folding, and the panel's height.
#include "RankSupport.h"

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "screens/battle/RankListUI.h"

#include <string>
#include <vector>

namespace {

using ranktest::RankFixture;

// Puts characters in the fixture's roster, makes the leaderboard template under the window root
// and reads its rows back as plain text. The board fills from the ranking as it stands when it is
// made, so most tests build the roster first and call Board() last, which also runs one frame.
// Later changes go in through SetValue and are read without another frame, so the board has to
// follow them within that call. Folding is driven by tapping the board's own switch.
class RankListUITest : public RankFixture {
protected:
    RankListUI* Board()
    {
        RankListUI* board = Place<RankListUI>("RankListUI");
        Frame();
        return board;
    }
    // The active rows as "rank name value".
    static std::vector<std::string> Rows(const RankListUI& board)
    {
        std::vector<std::string> rows;
        // The board keeps ten row objects whatever the roster holds, so the spare ones are told
        // apart by their own active flag.
        for (const auto& row : board.m_rankItems)
            if (row->gameObject()->ActiveSelf())
                rows.push_back(row->rankTxt->GetText() + " " + row->nameTxt->GetText() + " " +
                               row->scoreTxt->GetText());
        return rows;
    }
    static std::string Own(const RankListUI& board)
    {
        const RankItem& own = *board.OwnItem;
        return own.rankTxt->GetText() + " " + own.nameTxt->GetText() + " " + own.scoreTxt->GetText();
    }
    static float PanelHeight(const RankListUI& board) { return board.RankPanel->GetRect().height; }
};

TEST_F(RankListUITest, FewerPlayersThanRowsShowOnlyTheirRowsAndThePanelShrinks)
{
    Make(5, "阿明", 30);
    Make(ranktest::kLocalId, "我", 50);
    Make(7, "小红", 10);
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->m_rankItems.size(), 10u);
    EXPECT_TRUE(board->isShow());
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1 我 50", "2 阿明 30", "3 小红 10"}));
    EXPECT_EQ(Own(*board), "1 我 50");
    EXPECT_FALSE(board->TodayItemTran->gameObject()->ActiveSelf()) << "no best result today";
    const auto& layout = *board->layout;
    const float row = board->m_itemHigh;
    EXPECT_GT(row, 0.0f);
    // Spacing lies only between rows: three players give three row heights, two gaps and the top
    // and bottom padding.
    EXPECT_FLOAT_EQ(PanelHeight(*board), 3 * row + 2 * layout.Spacing + layout.Padding.top + layout.Padding.bottom);

    // A new leader: the ranking's change reaches the board over the bus.
    Player* late = Make(8, "后来者", 0);
    // Made with 0, the newcomer ranks last; the step to 90 then lifts it over 50, 30 and 10, so
    // every older row has to move down one.
    SetValue(late, 90);
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1 后来者 90", "2 我 50", "3 阿明 30", "4 小红 10"}));
    EXPECT_EQ(Own(*board), "2 我 50");
    EXPECT_FLOAT_EQ(PanelHeight(*board), 4 * row + 3 * layout.Spacing + layout.Padding.top + layout.Padding.bottom);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RankListUITest, TodaysBestRowAddsItsHeight)
{
    DataCenter::todayHighestScore = 880;
    DataCenter::todayHighestScoreName = "昨日之星";
    Make(ranktest::kLocalId, "我", 50);
    Make(5, "阿明", 30);
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->TodayItemTran->gameObject()->ActiveSelf());
    EXPECT_EQ(board->TodayBestName->GetText(), "昨日之星");
    EXPECT_EQ(board->TodayBestScore->GetText(), "880");
    const auto& layout = *board->layout;
    // The today row counts as one more child of the layout: with two players there are three
    // children and therefore two gaps.
    EXPECT_FLOAT_EQ(PanelHeight(*board), board->TodayItemTran->GetRect().height + 2 * board->m_itemHigh +
                                             2 * layout.Spacing + layout.Padding.top + layout.Padding.bottom);
}

TEST_F(RankListUITest, ALocalPlayerBeyondTheTenthSeesItsTrueRankInTheDefaultColours)
{
    // The scores run 1000, 990 and so on down to 860. Index 12 holds 880 and index 13 holds 870,
    // so 875 has thirteen players above it and ranks 14th of 16.
    for (std::uint32_t i = 0; i < 15; ++i)
        Make(100 + i, "玩家" + std::to_string(i), 1000 - static_cast<int>(i) * 10);
    Player* local = Make(ranktest::kLocalId, "我", 0);
    SetValue(local, 875); // between the 13th (880) and the 14th (870)
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Rows(*board).size(), 10u);
    EXPECT_EQ(Own(*board), "14 我 875");
    const RankItem& own = *board->OwnItem;
    EXPECT_EQ(own.rankTxt->GetColor(), board->DefaultColor.rank);
    EXPECT_EQ(own.nameTxt->GetColor(), board->DefaultColor.name);
    EXPECT_FALSE(own.rankImage->Enabled()) << "no badge beyond the icons";

    // The first rows take the styles of their ranks, by index.
    ASSERT_GE(board->Rankcolors.size(), 1u);
    const RankItem& first = *board->m_rankItems[0];
    EXPECT_EQ(first.scoreTxt->GetColor(), board->Rankcolors[0].score);
    EXPECT_TRUE(first.rankImage->Enabled());
    EXPECT_EQ(first.rankImage->GetSprite(), board->RankIcons[0]);
    const RankItem& tenth = *board->m_rankItems[9];
    EXPECT_EQ(tenth.rankTxt->GetText(), "10");
    // Being listed is not enough for a style of its own: the tenth row is expected in the same
    // default colour as rank 14.
    EXPECT_EQ(tenth.rankTxt->GetColor(), board->DefaultColor.rank);
}

TEST_F(RankListUITest, WithoutALocalPlayerTheOwnRowIsEmpty)
{
    Make(5, "阿明", 30);
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    // Three empty texts joined by Own's two separators leave exactly two spaces.
    EXPECT_EQ(Own(*board), "  ");
    EXPECT_FALSE(board->OwnItem->rankImage->Enabled());
}

TEST_F(RankListUITest, FoldingHidesThePanelAndTheRowsWaitUntilUnfolded)
{
    Make(ranktest::kLocalId, "我", 50);
    Make(5, "阿明", 30);
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->m_switchBackGround->LocalEulerAngles().z, 180.0f);

    ASSERT_TRUE(uidriver::Tap(board->Switch.Get()));
    Frame();
    EXPECT_FALSE(board->isShow());
    EXPECT_FALSE(board->RankPanel->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(board->m_switchBackGround->LocalEulerAngles().z, 0.0f);

    // Folded, only the own row follows the ranking.
    Player* late = Make(8, "后来者", 0);
    SetValue(late, 90);
    // The newcomer's 90 pushes the local player's 50 from first to second, and the own row shows
    // it at once.
    EXPECT_EQ(Own(*board), "2 我 50");
    // Rows goes by each row's own flag, not the panel's, so it still lists the two rows as they
    // were filled before folding.
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1 我 50", "2 阿明 30"}));

    ASSERT_TRUE(uidriver::Tap(board->Switch.Get()));
    Frame();
    EXPECT_TRUE(board->RankPanel->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(board->m_switchBackGround->LocalEulerAngles().z, 180.0f);
    // Unfolding has to refill the rows, since the change made while folded is not announced again.
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1 后来者 90", "2 我 50", "3 阿明 30"}));
}

TEST_F(RankListUITest, CrownRoomsRankByCrowns)
{
    // Must come before Make: SetValue looks at the selected room's task to choose between score
    // and crowns, so with the fixture's task 1 these values would become scores.
    SelectRoomTask(2);
    Make(ranktest::kLocalId, "我", 2);
    Make(5, "阿明", 7);
    RankListUI* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1 阿明 7", "2 我 2"}));
}

TEST_F(RankListUITest, TheTutorialHasNoLeaderboard)
{
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    RankListUI* board = Board();
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // the shared blackboard would stay in the tutorial mode.
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Normal;
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->gameObject()->ActiveSelf());
}

} // namespace
