#include "BattleRoom.h"

#include <gtest/gtest.h>

namespace QuorvelServer {
namespace {

constexpr std::int64_t kStart = 10000;

RoomSettings Solo()
{
    RoomSettings settings;
    settings.roomId = 1001;
    settings.roomType = 1;
    settings.playerCount = 4;
    settings.roomTimeSeconds = 10;
    settings.timeCanEnterSeconds = 30;
    return settings;
}

gateproto::Entry EntryOf(std::uint32_t roleId)
{
    gateproto::Entry entry;
    entry.set_roleid(roleId);
    return entry;
}

TEST(BattleRoomTest, AMemberWhoLeftIsNeverPresentAndNeverEntersAgain)
{
    BattleRoom room(1, Solo(), 50, 5, 7, kStart);
    room.AddMember(EntryOf(10001), 0);
    room.AddMember(EntryOf(10002), 0);
    ASSERT_NE(room.FindPresent(10001), nullptr);
    room.FindPresent(10001)->left = true;

    EXPECT_EQ(room.FindPresent(10001), nullptr);
    // Still a member for the result report.
    ASSERT_NE(room.FindMember(10001), nullptr);
    EXPECT_TRUE(room.FindMember(10001)->left);
    EXPECT_EQ(room.ActiveHumans(), (std::vector<std::uint32_t>{10002}));

    struct Case {
        std::vector<std::uint32_t> joining;
        bool enters;
    };
    const Case cases[] = {
        {{10003}, true},
        {{10001}, false},        // left it
        {{10002}, false},        // is in it
        {{10003, 10001}, false}, // a team with one who left it
    };
    for (const Case& c : cases)
        EXPECT_EQ(room.CanEnter(kStart + 100, c.joining), c.enters) << c.joining.back();
}

} // namespace
} // namespace QuorvelServer
