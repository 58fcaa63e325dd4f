/*
 * Checks that a blackboard keeps values of different types by name.
 */
#include "ai/bt/TBlackBoard.h"

#include <gtest/gtest.h>

namespace {

TEST(TBlackBoardTest, StoresReplacesAndFallsBack)
{
    BT::TBlackBoard board;
    EXPECT_EQ(board.GetValue<int>("hp", -1), -1);
    board.SetValue("hp", 3);
    board.SetValue("name", std::string("bot"));
    EXPECT_EQ(board.GetValue<int>("hp", -1), 3);
    board.SetValue("hp", 2);
    EXPECT_EQ(board.GetValue<int>("hp", -1), 2);
    EXPECT_EQ(board.GetValue<std::string>("name", ""), "bot");
    // The fallback serves missing names only; a present value of another type throws.
    EXPECT_THROW(board.GetValue<std::string>("hp", ""), InvalidCastError);
}

} // namespace
