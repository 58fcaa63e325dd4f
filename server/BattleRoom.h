#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gateproto/gateproto.pb.h"

namespace QuorvelServer {

// What a room needs of its row in the room table.
struct RoomSettings {
    std::uint32_t roomId = 0;
    std::uint32_t roomType = 0; // PbCommon::ERoomType
    std::uint32_t playerCount = 0;
    std::int32_t roomTimeSeconds = 0;
    std::int32_t timeCanEnterSeconds = 0;
    std::uint32_t mapId = 0;
    std::uint32_t aiMax = 0;
};

// One battle room: its members, the frames pushed so far and the inputs and
// entries collected for the next frame.
//
// Every FramesNum x FramesInterval milliseconds the room closes one server
// frame of FramesNum inner frames: an input lands in the inner frame whose
// FramesInterval slot of the window it arrived in, and a new member's entry
// in the first inner frame of the next server frame. The room pushes frames
// until its RoomTime worth of inner frames has gone out. A practice room
// makes no frames (the client makes them).
class BattleRoom {
public:
    struct Member {
        std::uint32_t roleId = 0;
        std::uint32_t team = 0; // 1 to 3 in team rooms, 0 otherwise
        bool left = false;      // asked to leave the room
        bool reported = false;  // sent a result report
    };

    BattleRoom(std::uint32_t instanceId, const RoomSettings& settings, std::int32_t framesIntervalMs,
               std::int32_t framesNum, std::uint32_t seed, std::int64_t nowMs);

    std::uint32_t InstanceId() const { return instanceId_; }
    const RoomSettings& Settings() const { return settings_; }
    bool IsPractice() const { return settings_.roomType == 3; }
    bool IsTeam() const { return settings_.roomType == 2; }
    std::uint32_t Seed() const { return seed_; }

    // Whether these players (a whole team in team rooms) may still come in.
    // A player who was in the room once never comes in again.
    bool CanEnter(std::int64_t nowMs, const std::vector<std::uint32_t>& joining) const;
    // A team color with no member yet (team rooms), 0 when all three are taken.
    std::uint32_t FreeTeam() const;
    // Adds a member; its entry travels in the next frame.
    void AddMember(const gateproto::Entry& entry, std::uint32_t team);
    // The player's member entry, whether it left or not (a result report
    // names the players who left too).
    Member* FindMember(std::uint32_t roleId);
    // The player's entry while it is in the room; none once it has left.
    Member* FindPresent(std::uint32_t roleId);
    const std::vector<Member>& Members() const { return members_; }
    std::vector<Member>& Members() { return members_; }
    // Members that have not left.
    std::vector<std::uint32_t> ActiveHumans() const;

    void SetBots(std::vector<gateproto::AIInfo> bots) { bots_ = std::move(bots); }
    const std::vector<gateproto::AIInfo>& Bots() const { return bots_; }

    // Inputs one member may put into one server frame.
    static constexpr std::size_t MaxInputsPerFrame = 64;
    // An input of a member for the frame being collected; false when the
    // member has sent its most for this frame.
    bool AddInput(std::uint32_t roleId, std::uint32_t input, std::int64_t nowMs);

    std::int64_t StartMs() const { return startMs_; }
    std::int64_t NextPushMs() const { return nextPushMs_; }
    std::int64_t PushIntervalMs() const { return pushIntervalMs_; }
    // Closes the next server frame and keeps it; none for a practice room or
    // once every frame has gone out.
    std::optional<gateproto::Frame> Push(std::int64_t nowMs);
    bool AllFramesSent() const;
    std::uint64_t ServerFramesSent() const { return history_.size(); }
    std::uint64_t TotalServerFrames() const { return totalServerFrames_; }
    // Inner frames pushed so far.
    std::uint32_t InnerFramesPlayed() const;
    // The server frames after this one, in order.
    std::vector<gateproto::Frame> FramesAfter(std::uint64_t serverFrame) const;

    // The largest snapshot a room keeps: the ready notice that carries it
    // must also hold the frames after it within one message.
    static constexpr std::size_t MaxSnapshotBytes = 512 * 1024;
    // A member's snapshot of the battle, written in a step of this server
    // frame or of the next (its steps / FramesNum). Kept when
    // it names a frame from 1 to the frames sent, not before the one kept
    // already, and has 1 to MaxSnapshotBytes bytes; false otherwise.
    bool KeepSnapshot(std::uint64_t serverFrame, std::string bytes);
    // The server frame of the kept snapshot; 0 when none is kept.
    std::uint64_t SnapshotFrame() const { return snapshotFrame_; }

    // The ready notice for a member: map, seed, bots, frames so far and the
    // frames after fromServerFrame. When a snapshot of a later server frame
    // is kept (and withSnapshot), it carries the snapshot and the frames
    // from that one on instead (the snapshot's step is in it or the next).
    gateproto::ReadyIn MakeReadyIn(std::uint64_t fromServerFrame, const std::string& scoreName, std::uint32_t score,
                                   const std::string& crownName, std::uint32_t crown, bool withSnapshot = true) const;

    // Set when every frame has gone out: results are taken until then.
    std::int64_t finishedAtMs = 0;
    bool closed = false;

private:
    struct PendingInput {
        std::size_t slot = 0;
        gateproto::Input input;
    };

    std::uint32_t instanceId_;
    RoomSettings settings_;
    std::int32_t framesIntervalMs_;
    std::int32_t framesNum_;
    std::uint32_t seed_;
    std::int64_t startMs_;
    std::int64_t pushIntervalMs_;
    std::int64_t nextPushMs_;
    std::uint64_t totalServerFrames_ = 0;
    std::vector<Member> members_;
    std::vector<gateproto::AIInfo> bots_;
    std::vector<gateproto::Entry> pendingEntries_;
    std::vector<PendingInput> pendingInputs_;
    std::vector<gateproto::Frame> history_;
    std::uint64_t snapshotFrame_ = 0;
    std::string snapshot_;
};

// The inner frames of a room of roomTime seconds at this interval, as the
// client counts them: ceil(roomTime x 1000 / interval) in single precision.
std::uint32_t RoomInnerFrames(std::int32_t roomTimeSeconds, std::int32_t framesIntervalMs);

} // namespace QuorvelServer
