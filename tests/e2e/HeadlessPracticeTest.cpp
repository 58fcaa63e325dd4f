// The headless client's practice battle from the lobby against the real
// server: the main window's practice button, the mode guide read to its
// end, a short battle on local frames with the room's bots, played on the
// battle screen's input handle with revives through the revive window, and
// the result that is printed.
#include <gtest/gtest.h>

#include <sstream>

#include "E2eSupport.h"
#include "app/ClientReport.h"
#include "app/HeadlessPractice.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"

namespace E2e {
namespace {

constexpr int kPracticeRoom = 3001;
constexpr int kSeconds = 8;

class HeadlessPracticeTest : public ClientTest {};

TEST_F(HeadlessPracticeTest, PlaysAShortPracticeBattleFromTheLobbyAndReportsItsResult)
{
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(kSeconds)});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    // The client's room row lasts as long as the server's room.
    auto room = CSV_b_room_template::FindData(kPracticeRoom);
    ASSERT_TRUE(room);
    struct RestoreTime {
        CSV_b_room_template::RowPtr row;
        int seconds;
        ~RestoreTime() { row->RoomTime = seconds; }
    } restore{room, room->RoomTime};
    room->RoomTime = kSeconds;

    std::ostringstream log;
    const auto outcome = HeadlessPractice::Play(kPatience, log);
    ASSERT_TRUE(outcome) << log.str();
    EXPECT_NE(log.str().find("practice battle: room 3001"), std::string::npos) << log.str();
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), kPracticeRoom);
    EXPECT_GT(outcome->presses, 0) << "the battle screen had the local player's input";
    EXPECT_GT(outcome->players, 1) << "the room's bots took part";
    EXPECT_GE(outcome->place, 1);
    EXPECT_LE(outcome->place, outcome->players);
    EXPECT_EQ(outcome->change.starChange, 0) << "practice wins no stars";

    std::ostringstream report;
    PrintBattleResult(report, *outcome);
    EXPECT_NE(report.str().find("place: " + std::to_string(outcome->place) + " of "), std::string::npos)
        << report.str();
}

} // namespace
} // namespace E2e
