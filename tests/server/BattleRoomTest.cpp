/*
 * Exercises a battle room without a network or a real clock: the tests pass the time into each
 * call that needs it and read the results from return values and from the ready notices the room
 * builds. Members are added first, then Push creates the frames, numbered from 1. A snapshot can
 * be kept only for a frame already sent, and from then on it stands in for the frames before it in
 * notices that ask for it.
 */
#include "BattleRoom.h"

#include <gtest/gtest.h>

namespace QuorvelServer {
namespace {

// The moment at which each room here starts; other times are given as offsets from it. As it is
// not zero, an absolute time mistaken for an elapsed one would show.
constexpr std::int64_t kStart = 10000;

RoomSettings Solo()
{
    RoomSettings settings;
    settings.roomId = 1001;
    settings.roomType = 1;
    // Two members are added to four places, so a refusal in the entry cases comes from who is
    // joining and not from a full room.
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
    // The pointer leads to the room's own member, so setting the flag here is what marks the
    // player as gone. The lookup just after it must already miss him.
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
    // The ids are judged as one team, and one that may not enter keeps out all of them: 10003 gets
    // in alone but not together with 10001.
    const Case cases[] = {
        {{10003}, true},
        {{10001}, false},        // left it
        {{10002}, false},        // is in it
        {{10003, 10001}, false}, // a team with one who left it
    };
    for (const Case& c : cases)
        EXPECT_EQ(room.CanEnter(kStart + 100, c.joining), c.enters) << c.joining.back();
}

// The frame ids of the frames of a ready notice.
std::vector<std::uint64_t> FrameIds(const gateproto::ReadyIn& notice)
{
    std::vector<std::uint64_t> ids;
    for (const gateproto::Frame& frame : notice.frames())
        ids.push_back(frame.frameid());
    return ids;
}

TEST(BattleRoomTest, AKeptSnapshotReplacesTheFramesBeforeItInReadyNotices)
{
    BattleRoom room(1, Solo(), 50, 5, 7, kStart);
    room.AddMember(EntryOf(10001), 0);
    // The pushes are 250 apart, the product of the 50 and the 5 given to the room, and each must
    // produce a frame: four in all.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(room.Push(kStart + 250 * (i + 1)));
    // Binary bytes, as a compressed snapshot is.
    const std::string bytes("snap\0shot", 9);

    struct Case {
        // The last frame the receiver already has: 3 yields only frame 4, and 0 yields them all.
        std::uint64_t from;
        bool withSnapshot;
        bool carriesSnapshot;
        std::vector<std::uint64_t> frames;
    };
    const Case withoutOne[] = {
        {0, true, false, {1, 2, 3, 4}},
        {3, true, false, {4}},
    };
    for (const Case& c : withoutOne) {
        gateproto::ReadyIn notice = room.MakeReadyIn(c.from, "", 0, "", 0, c.withSnapshot);
        EXPECT_FALSE(notice.has_state_bytes()) << c.from;
        EXPECT_EQ(FrameIds(notice), c.frames) << c.from;
    }

    // The bytes have a zero in the middle and were built with an explicit length of 9, so a copy
    // that stops at the zero would fail the comparison below.
    ASSERT_TRUE(room.KeepSnapshot(2, bytes));
    EXPECT_EQ(room.SnapshotFrame(), 2u);
    // The snapshot is sent only if it is asked for and from lies before its frame, 2. The frames
    // then start at frame 2 itself, so from 1 gets the same list as from 0.
    const Case withOne[] = {
        {0, true, true, {2, 3, 4}}, // a newcomer: the snapshot's step lies in frame 2 or 3
        {1, true, true, {2, 3, 4}}, // a rejoin from before the snapshot
        {2, true, false, {3, 4}},   // a rejoin from the snapshot's frame
        {3, true, false, {4}},      // a rejoin from after it
        {0, false, false, {1, 2, 3, 4}},
    };
    for (const Case& c : withOne) {
        gateproto::ReadyIn notice = room.MakeReadyIn(c.from, "", 0, "", 0, c.withSnapshot);
        SCOPED_TRACE("from " + std::to_string(c.from) + (c.withSnapshot ? "" : " without the snapshot"));
        EXPECT_EQ(notice.has_state_bytes(), c.carriesSnapshot);
        EXPECT_EQ(notice.state_bytes(), c.carriesSnapshot ? bytes : std::string());
        EXPECT_EQ(FrameIds(notice), c.frames);
        // Four frames of 5 steps, whatever part of them the notice carries.
        EXPECT_EQ(notice.frame_num(), 20u);
    }
}

TEST(BattleRoomTest, OnlySnapshotsOfFramesSentAndNotBeforeTheKeptOneAreKept)
{
    BattleRoom room(1, Solo(), 50, 5, 7, kStart);
    room.AddMember(EntryOf(10001), 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(room.Push(kStart + 250 * (i + 1)));

    // In order: each case sees what the ones before it kept.
    struct Case {
        const char* what;
        std::uint64_t frame;
        std::size_t size;
        bool kept;
        // The frame kept after the case has run; a refused snapshot must leave the earlier one in
        // place.
        std::uint64_t keptFrame;
    };
    // The cases sit on both sides of each limit: only frames 1 to 4 have been sent, and the
    // largest size passes where one byte more does not. The last accepted sizes, 11 and 12,
    // differ, so the check after the loop can tell which snapshot is handed out.
    const Case cases[] = {
        {"before any frame", 0, 10, false, 0},
        {"after a frame not sent yet", 5, 10, false, 0},
        {"empty", 2, 0, false, 0},
        {"too large", 2, BattleRoom::MaxSnapshotBytes + 1, false, 0},
        {"the largest", 2, BattleRoom::MaxSnapshotBytes, true, 2},
        {"older than the kept one", 1, 10, false, 2},
        {"as old as the kept one", 2, 11, true, 2},
        {"the last frame sent", 4, 12, true, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(room.KeepSnapshot(c.frame, std::string(c.size, 'x')), c.kept) << c.what;
        EXPECT_EQ(room.SnapshotFrame(), c.keptFrame) << c.what;
    }
    // The last one kept is handed out.
    EXPECT_EQ(room.MakeReadyIn(0, "", 0, "", 0).state_bytes(), std::string(12, 'x'));
}

} // namespace
} // namespace QuorvelServer
