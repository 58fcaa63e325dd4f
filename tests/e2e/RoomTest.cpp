// Battle rooms of the server seen through bare protocol clients: frame
// contents, several players, practice rooms, leaving and returning.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "gateproto/gateproto.pb.h"

#include <deque>
#include <map>

namespace E2e {
namespace {

constexpr std::uint32_t kSoloRoom = 1001;
constexpr std::uint32_t kPracticeRoom = 3001;

std::optional<gateproto::ReadyIn> WaitReady(RawPlayer& player)
{
    auto ready = player.gate.WaitFor(gateproto::NTF_READY_IN);
    if (!ready)
        return std::nullopt;
    return ready->As<gateproto::ReadyIn>();
}

// The next server frame a player receives, whichever notice carries it.
std::optional<gateproto::Frame> NextFrame(RawPlayer& player)
{
    static std::map<const RawPlayer*, std::deque<gateproto::Frame>> pending;
    std::deque<gateproto::Frame>& queue = pending[&player];
    while (queue.empty()) {
        auto notice = player.gate.WaitFor(gateproto::NTF_SEND_FRAMES);
        if (!notice)
            return std::nullopt;
        auto frames = notice->As<gateproto::NTFSendFrames>();
        if (!frames)
            return std::nullopt;
        queue.insert(queue.end(), frames->frames().begin(), frames->frames().end());
    }
    gateproto::Frame frame = queue.front();
    queue.pop_front();
    return frame;
}

std::uint16_t SendInput(RawPlayer& player, std::uint32_t input)
{
    gateproto::SendInputReq request;
    request.set_input(input);
    return Result(player, gateproto::CMD_SEND_INPUT_REQ, request);
}

// The server frames of the frame notices among these messages, in order.
std::vector<gateproto::Frame> FramesIn(const std::vector<Message>& messages)
{
    std::vector<gateproto::Frame> frames;
    for (const Message& message : messages) {
        if (message.header.mCommand != gateproto::NTF_SEND_FRAMES)
            continue;
        auto notice = message.As<gateproto::NTFSendFrames>();
        if (notice)
            frames.insert(frames.end(), notice->frames().begin(), notice->frames().end());
    }
    return frames;
}

int EntriesOf(const std::vector<gateproto::Frame>& frames, std::uint32_t roleId)
{
    int count = 0;
    for (const gateproto::Frame& frame : frames) {
        for (const auto& inner : frame.inner_frames()) {
            for (const auto& entry : inner.entries())
                count += entry.roleid() == roleId ? 1 : 0;
        }
    }
    return count;
}

std::uint32_t UnfinishedRoom(RawPlayer& player)
{
    auto checked = AskFor<gateproto::CheckRoomRsp>(player, gateproto::CMD_CHECK_ROOM_REQ, gateproto::CheckRoomReq());
    return checked ? checked->room_type() : 0xFFFFFFFFu;
}

TEST(RoomTest, FramesCarryEntriesAndInputsOfEveryPlayerAlike)
{
    auto server = StartServer({"--room-time", "10"});
    ASSERT_TRUE(server);
    auto first = LogInRaw(*server, "e2e-room-first", "First");
    auto second = LogInRaw(*server, "e2e-room-second", "Second");
    ASSERT_TRUE(first && second);

    auto answer = MatchRaw(*first, kSoloRoom);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->header.mRetCode, 0);
    auto ready = WaitReady(*first);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->frame_num(), 0u);
    EXPECT_EQ(ready->room_id(), kSoloRoom);
    EXPECT_EQ(ready->mapid(), 1u);
    EXPECT_GT(ready->ai_list_size(), 0);

    // The first frame: the player's entry in its first inner frame.
    auto frame1 = NextFrame(*first);
    ASSERT_TRUE(frame1);
    EXPECT_EQ(frame1->frameid(), 1u);
    ASSERT_EQ(frame1->inner_frames_size(), 5);
    ASSERT_EQ(frame1->inner_frames(0).entries_size(), 1);
    EXPECT_EQ(frame1->inner_frames(0).entries(0).roleid(), first->roleId);
    EXPECT_EQ(frame1->inner_frames(0).entries(0).name(), "First");

    // A second player comes into the same room while it runs.
    ASSERT_TRUE(MatchRaw(*second, kSoloRoom));
    auto lateReady = WaitReady(*second);
    ASSERT_TRUE(lateReady);
    EXPECT_EQ(lateReady->random(), ready->random());
    EXPECT_GE(lateReady->frame_num(), 5u);
    EXPECT_EQ(lateReady->frames_size() * 5, static_cast<int>(lateReady->frame_num()));
    // Same bots, same order, for everyone in the room.
    ASSERT_EQ(lateReady->ai_list_size(), ready->ai_list_size());
    EXPECT_EQ(lateReady->ai_list(0).name(), ready->ai_list(0).name());

    ASSERT_EQ(SendInput(*first, 2 * 2 + 0), 0); // up, pressed

    // The newcomer's entry travels in the first inner frame of the first
    // frame closed after it joined; the input in some inner frame soon after.
    std::optional<gateproto::Frame> entryFrame;
    std::optional<gateproto::Frame> seenByFirst;
    for (int i = 0; i < 20 && !(entryFrame && seenByFirst); ++i) {
        auto frame = NextFrame(*first);
        ASSERT_TRUE(frame);
        if (!entryFrame && frame->inner_frames(0).entries_size() > 0)
            entryFrame = frame;
        bool hasInput = false;
        for (const auto& inner : frame->inner_frames())
            hasInput = hasInput || inner.inputs_size() > 0;
        if (hasInput)
            seenByFirst = frame;
    }
    ASSERT_TRUE(entryFrame);
    EXPECT_EQ(entryFrame->frameid(), lateReady->frames_size() + 1u);
    ASSERT_EQ(entryFrame->inner_frames(0).entries_size(), 1);
    EXPECT_EQ(entryFrame->inner_frames(0).entries(0).roleid(), second->roleId);

    // Both players get the same frames.
    ASSERT_TRUE(seenByFirst);
    std::optional<gateproto::Frame> seenBySecond;
    for (int i = 0; i < 20 && !seenBySecond; ++i) {
        auto frame = NextFrame(*second);
        ASSERT_TRUE(frame);
        if (frame->frameid() == seenByFirst->frameid())
            seenBySecond = frame;
    }
    ASSERT_TRUE(seenBySecond);
    EXPECT_EQ(seenBySecond->SerializeAsString(), seenByFirst->SerializeAsString());
    int inputs = 0;
    for (const auto& inner : seenByFirst->inner_frames()) {
        for (const auto& in : inner.inputs()) {
            EXPECT_EQ(in.roleid(), first->roleId);
            EXPECT_EQ(in.input(), 4u);
            ++inputs;
        }
    }
    EXPECT_EQ(inputs, 1);

    // An input code no button makes is refused.
    EXPECT_EQ(SendInput(*first, 50), gateproto::ERR_RESULT_FALSE);
}

TEST(RoomTest, PracticeRoomGetsTheReadyNoticeButNoFrames)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-practice");
    ASSERT_TRUE(player);
    ASSERT_TRUE(MatchRaw(*player, kPracticeRoom));
    auto ready = WaitReady(*player);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->frame_num(), 0u);
    EXPECT_EQ(ready->room_id(), kPracticeRoom);
    EXPECT_FALSE(player->gate.WaitFor(gateproto::NTF_SEND_FRAMES, std::nullopt, std::chrono::milliseconds(800)));

    // The result is taken at once; practice changes no stars.
    gateproto::SendGameResultReq report = ResultReport(player->session, player->roleId, 1, 0, 0, 0);
    EXPECT_EQ(Result(*player, gateproto::CMD_SEND_GAME_RESULT_REQ, report), 0);
    auto notice = player->gate.WaitFor(gateproto::NTF_GAME_RESULT);
    ASSERT_TRUE(notice);
    auto result = notice->As<gateproto::NtfGameResult>();
    ASSERT_EQ(result->results_size(), 1);
    EXPECT_EQ(result->results(0).star_num(), 0);
    EXPECT_EQ(result->results(0).division(), 1u);

    // The room is closed: a second report is still answered, without a notice.
    EXPECT_EQ(Result(*player, gateproto::CMD_SEND_GAME_RESULT_REQ, report), 0);
    EXPECT_FALSE(player->gate.WaitFor(gateproto::NTF_GAME_RESULT, std::nullopt, std::chrono::milliseconds(300)));
}

TEST(RoomTest, ResultsBeforeTheLastFrameAreRefused)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-early-result");
    ASSERT_TRUE(player);
    ASSERT_TRUE(MatchRaw(*player, kSoloRoom));
    ASSERT_TRUE(WaitReady(*player));
    EXPECT_EQ(Result(*player, gateproto::CMD_SEND_GAME_RESULT_REQ, gateproto::SendGameResultReq()),
              gateproto::ERR_RESULT_FALSE);
}

TEST(RoomTest, ReturningToAnUnfinishedBattleReplaysItFromTheStart)
{
    auto server = StartServer({"--room-time", "10"});
    ASSERT_TRUE(server);
    {
        auto player = LogInRaw(*server, "e2e-returner");
        ASSERT_TRUE(player);
        ASSERT_TRUE(MatchRaw(*player, kSoloRoom));
        ASSERT_TRUE(WaitReady(*player));
        ASSERT_TRUE(NextFrame(*player));
        ASSERT_TRUE(NextFrame(*player));
    } // the client goes away without leaving the room

    auto player = LogInRaw(*server, "e2e-returner");
    ASSERT_TRUE(player);
    EXPECT_EQ(UnfinishedRoom(*player), kSoloRoom);

    ASSERT_TRUE(MatchRaw(*player, kSoloRoom, 0));
    auto ready = WaitReady(*player);
    ASSERT_TRUE(ready);
    EXPECT_GE(ready->frame_num(), 10u);
    ASSERT_EQ(ready->frames_size() * 5, static_cast<int>(ready->frame_num()));
    EXPECT_EQ(ready->frames(0).frameid(), 1u);
    // A new driver takes its frames from frame notices: the same frames follow.
    auto replay = player->gate.WaitFor(gateproto::NTF_SEND_FRAMES);
    ASSERT_TRUE(replay);
    auto frames = replay->As<gateproto::NTFSendFrames>();
    ASSERT_EQ(frames->frames_size(), ready->frames_size());
    EXPECT_EQ(frames->frames(0).inner_frames(0).entries(0).roleid(), player->roleId);

    // Leaving ends it: no unfinished battle any more, inputs are refused.
    EXPECT_EQ(Result(*player, gateproto::CMD_LEAVE_ROOM_REQ, gateproto::LeaveRoomReq()), 0);
    EXPECT_EQ(UnfinishedRoom(*player), 0u);
    EXPECT_EQ(SendInput(*player, 0), gateproto::ERR_ROOM_NOT_EXIST);
}

TEST(RoomTest, ALeaveFollowedAtOnceByAMatchPlacesThePlayerAnew)
{
    auto server = StartServer({"--room-time", "10"});
    ASSERT_TRUE(server);
    auto leaver = LogInRaw(*server, "e2e-leaver", "Leaver");
    auto stayer = LogInRaw(*server, "e2e-stayer", "Stayer");
    ASSERT_TRUE(leaver && stayer);
    ASSERT_TRUE(MatchRaw(*leaver, kSoloRoom));
    auto first = WaitReady(*leaver);
    ASSERT_TRUE(MatchRaw(*stayer, kSoloRoom));
    auto shared = WaitReady(*stayer);
    ASSERT_TRUE(first && shared);
    ASSERT_EQ(shared->random(), first->random());      // one room for both
    stayer->gate.Pump(std::chrono::milliseconds(400)); // the room has pushed a frame (one each 250 ms)

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Leave, then at once match again.
        ASSERT_EQ(Result(*leaver, gateproto::CMD_LEAVE_ROOM_REQ, gateproto::LeaveRoomReq()), 0);
        leaver->gate.Drain();
        auto rematched = MatchRaw(*leaver, kSoloRoom);
        ASSERT_TRUE(rematched);
        EXPECT_EQ(rematched->header.mRetCode, 0);
        auto ready = WaitReady(*leaver);
        ASSERT_TRUE(ready);
        // A room of its own that has played nothing yet, not the room it left.
        EXPECT_EQ(ready->frame_num(), 0u);
        EXPECT_EQ(ready->frames_size(), 0);

        // In that room: named as the unfinished battle, its inputs taken.
        EXPECT_EQ(UnfinishedRoom(*leaver), kSoloRoom);
        EXPECT_EQ(SendInput(*leaver, 0), 0);

        // Every frame once, numbered from 1, its entry in the first.
        std::vector<gateproto::Frame> frames = FramesIn(leaver->gate.Drain(std::chrono::milliseconds(1000)));
        ASSERT_GE(frames.size(), 2u);
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i].frameid(), i + 1);
        EXPECT_EQ(EntriesOf(frames, leaver->roleId), 1);
    }

    // It can leave again: no battle named, no more frames.
    ASSERT_EQ(Result(*leaver, gateproto::CMD_LEAVE_ROOM_REQ, gateproto::LeaveRoomReq()), 0);
    leaver->gate.Drain();
    EXPECT_EQ(UnfinishedRoom(*leaver), 0u);
    EXPECT_TRUE(FramesIn(leaver->gate.Drain(std::chrono::milliseconds(600))).empty());

    // The player who stayed saw it enter once and never again.
    std::vector<gateproto::Frame> seen = FramesIn(stayer->gate.Drain());
    EXPECT_EQ(EntriesOf(seen, leaver->roleId), 1);
    EXPECT_EQ(EntriesOf(seen, stayer->roleId), 1);
}

std::uint16_t SendState(RawPlayer& player, std::uint32_t frameId, const std::string& bytes)
{
    gateproto::SendStateReq request;
    request.set_frame_id(frameId);
    request.set_state_bytes(bytes);
    return Result(player, gateproto::CMD_SEND_STATE_REQ, request);
}

TEST(RoomTest, ASnapshotOfAMemberGoesToWhoeverComesInBeforeIt)
{
    constexpr std::size_t kMaxSnapshotBytes = 512 * 1024;
    auto server = StartServer({"--room-time", "10"});
    ASSERT_TRUE(server);
    auto first = LogInRaw(*server, "e2e-snapshot-first", "First");
    auto second = LogInRaw(*server, "e2e-snapshot-second", "Second");
    ASSERT_TRUE(first && second);
    const std::string snapshot("\x1f\x8b\0snapshot", 11);

    // Outside a room nobody's snapshot is taken.
    EXPECT_EQ(SendState(*first, 1, snapshot), gateproto::ERR_ROOM_NOT_EXIST);
    ASSERT_TRUE(MatchRaw(*first, kSoloRoom));
    ASSERT_TRUE(WaitReady(*first));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(NextFrame(*first));

    struct Refused {
        const char* what;
        std::uint32_t frameId;
        std::string bytes;
    };
    const Refused refused[] = {
        {"a frame the room has not sent", 1000, snapshot},
        {"empty", 2, ""},
        {"too large", 2, std::string(kMaxSnapshotBytes + 1, 'x')},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(SendState(*first, r.frameId, r.bytes), gateproto::ERR_RESULT_FALSE) << r.what;
    ASSERT_EQ(SendState(*first, 2, snapshot), 0);
    EXPECT_EQ(SendState(*first, 1, snapshot), gateproto::ERR_RESULT_FALSE) << "older than the kept one";

    // A newcomer gets the snapshot and the frames from its server frame on
    // (the step it was written in lies in that frame or the next), in the
    // ready notice and in a frame notice.
    ASSERT_TRUE(MatchRaw(*second, kSoloRoom));
    auto ready = WaitReady(*second);
    ASSERT_TRUE(ready);
    ASSERT_TRUE(ready->has_state_bytes());
    EXPECT_EQ(ready->state_bytes(), snapshot);
    ASSERT_GE(ready->frames_size(), 1);
    EXPECT_EQ(ready->frames(0).frameid(), 2u);
    EXPECT_EQ((ready->frames_size() + 1) * 5, static_cast<int>(ready->frame_num()));
    auto repeat = second->gate.WaitFor(gateproto::NTF_SEND_FRAMES);
    ASSERT_TRUE(repeat);
    auto repeated = repeat->As<gateproto::NTFSendFrames>();
    ASSERT_TRUE(repeated);
    ASSERT_EQ(repeated->frames_size(), ready->frames_size());
    EXPECT_EQ(repeated->frames(0).frameid(), 2u);

    // A member coming back from before the snapshot's frame gets it too; from
    // its frame or later, the frames it asks for alone.
    struct Rejoin {
        std::uint32_t from;
        bool snapshot;
        std::uint32_t firstFrame;
    };
    const Rejoin rejoins[] = {{0, true, 2}, {1, true, 2}, {2, false, 3}, {3, false, 4}};
    for (std::uint64_t received = 3; received < 4;) {
        auto frame = NextFrame(*first);
        ASSERT_TRUE(frame);
        received = frame->frameid();
    }
    for (const Rejoin& r : rejoins) {
        SCOPED_TRACE("rejoin after server frame " + std::to_string(r.from));
        first->gate.Drain();
        ASSERT_TRUE(MatchRaw(*first, kSoloRoom, r.from));
        auto back = WaitReady(*first);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->has_state_bytes(), r.snapshot);
        ASSERT_GE(back->frames_size(), 1);
        EXPECT_EQ(back->frames(0).frameid(), r.firstFrame);
        EXPECT_EQ(static_cast<int>(back->frames_size() + r.firstFrame - 1) * 5, static_cast<int>(back->frame_num()));
    }
}

} // namespace
} // namespace E2e
