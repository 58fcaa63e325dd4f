/*
 * Collects entries and inputs between pushes and turns them into server frames, which are kept in
 * full in history_. The length of that list drives the rest: the next frame id, whether the room
 * is finished, which snapshots are accepted and what a ready notice replays. Callers pass the time
 * in, and nothing here reads a clock or pushes by itself. Members are marked as left but never
 * removed.
 */
#include "BattleRoom.h"

#include <algorithm>
#include <cmath>

namespace QuorvelServer {

namespace {

// Team numbers run from 1 to this count; 0 is kept for "no free team".
constexpr std::uint32_t kTeamCount = 3;
constexpr std::size_t kTeamSize = 4;

} // namespace

std::uint32_t RoomInnerFrames(std::int32_t roomTimeSeconds, std::int32_t framesIntervalMs)
{
    if (roomTimeSeconds <= 0 || framesIntervalMs <= 0)
        return 0;
    // Kept in float on purpose: in double, a quotient close to a whole number could round up
    // differently and the count would no longer match the client's.
    float frames = std::ceil(static_cast<float>(roomTimeSeconds) * 1000.0f / static_cast<float>(framesIntervalMs));
    return static_cast<std::uint32_t>(frames);
}

// Interval and frame count are raised to at least 1, because both are used as divisors and Push
// writes entries to inner frame 0.
BattleRoom::BattleRoom(std::uint32_t instanceId, const RoomSettings& settings, std::int32_t framesIntervalMs,
                       std::int32_t framesNum, std::uint32_t seed, std::int64_t nowMs)
    : instanceId_(instanceId),
      settings_(settings),
      framesIntervalMs_(std::max(1, framesIntervalMs)),
      framesNum_(std::max(1, framesNum)),
      seed_(seed),
      startMs_(nowMs)
{
    pushIntervalMs_ = static_cast<std::int64_t>(framesIntervalMs_) * framesNum_;
    nextPushMs_ = nowMs + pushIntervalMs_;
    std::uint32_t inner = RoomInnerFrames(settings_.roomTimeSeconds, framesIntervalMs_);
    // Rounds up to whole server frames: 10 seconds at 66 ms are 152 inner frames, and at 3 per
    // server frame that makes (152 + 2) / 3 = 51. A room without time gets 0 and counts as
    // finished from the start.
    totalServerFrames_ = (inner + static_cast<std::uint32_t>(framesNum_) - 1) / static_cast<std::uint32_t>(framesNum_);
}

bool BattleRoom::CanEnter(std::int64_t nowMs, const std::vector<std::uint32_t>& joining) const
{
    if (closed || IsPractice() || AllFramesSent())
        return false;
    // Members who left are still in the list, which is what bars them from returning.
    for (std::uint32_t roleId : joining) {
        auto same = [roleId](const Member& m) { return m.roleId == roleId; };
        if (std::any_of(members_.begin(), members_.end(), same))
            return false;
    }
    if (nowMs - startMs_ > static_cast<std::int64_t>(settings_.timeCanEnterSeconds) * 1000)
        return false;
    // Bots fill a team room's empty places when its first entries arrive, so
    // a team comes in only before the first frame.
    if (IsTeam())
        return history_.empty() && joining.size() <= kTeamSize && FreeTeam() != 0;
    // Members who left still count, so their places aren't given out again.
    return members_.size() + joining.size() <= settings_.playerCount;
}

std::uint32_t BattleRoom::FreeTeam() const
{
    for (std::uint32_t team = 1; team <= kTeamCount; ++team) {
        // A team stays taken even when all its members have left.
        bool taken = std::any_of(members_.begin(), members_.end(), [team](const Member& m) { return m.team == team; });
        if (!taken)
            return team;
    }
    return 0;
}

// Checks nothing itself; time, capacity and repeated players are tested in CanEnter. The team
// given here replaces any color the entry came with.
void BattleRoom::AddMember(const gateproto::Entry& entry, std::uint32_t team)
{
    members_.push_back(Member{entry.roleid(), team});
    pendingEntries_.push_back(entry);
    pendingEntries_.back().set_color(team);
}

// The pointer leads into a vector, so don't keep it across AddMember, which may move the members.
BattleRoom::Member* BattleRoom::FindMember(std::uint32_t roleId)
{
    for (Member& member : members_) {
        if (member.roleId == roleId)
            return &member;
    }
    return nullptr;
}

BattleRoom::Member* BattleRoom::FindPresent(std::uint32_t roleId)
{
    for (Member& member : members_) {
        if (member.roleId == roleId && !member.left)
            return &member;
    }
    return nullptr;
}

std::vector<std::uint32_t> BattleRoom::ActiveHumans() const
{
    std::vector<std::uint32_t> ids;
    for (const Member& member : members_) {
        if (!member.left)
            ids.push_back(member.roleId);
    }
    return ids;
}

bool BattleRoom::AddInput(std::uint32_t roleId, std::uint32_t input, std::int64_t nowMs)
{
    auto fromMember = std::count_if(pendingInputs_.begin(), pendingInputs_.end(),
                                    [roleId](const PendingInput& p) { return p.input.roleid() == roleId; });
    // Only inputs still waiting are counted, so the allowance is renewed when Push clears them.
    if (static_cast<std::size_t>(fromMember) >= MaxInputsPerFrame)
        return false;
    std::int64_t windowStart = nextPushMs_ - pushIntervalMs_;
    std::int64_t slot = (nowMs - windowStart) / framesIntervalMs_;
    // With 4 slots of 50 ms, an input 120 ms into the window lands in slot 2. One at 230 ms, when
    // the push is late, would be slot 4 and goes into the last slot, 3, instead of being lost; one
    // before the window goes into slot 0.
    slot = std::clamp<std::int64_t>(slot, 0, framesNum_ - 1);
    PendingInput pending;
    pending.slot = static_cast<std::size_t>(slot);
    pending.input.set_roleid(roleId);
    pending.input.set_input(input);
    pendingInputs_.push_back(std::move(pending));
    return true;
}

bool BattleRoom::AllFramesSent() const { return history_.size() >= totalServerFrames_; }

// Does not check whether the push is due; the caller compares the time with NextPushMs.
std::optional<gateproto::Frame> BattleRoom::Push(std::int64_t nowMs)
{
    if (IsPractice() || closed || AllFramesSent())
        return std::nullopt;
    gateproto::Frame frame;
    frame.set_frameid(history_.size() + 1);
    // All inner frames are created, even empty ones, because the entries and inputs below address
    // them by index.
    for (std::int32_t i = 0; i < framesNum_; ++i)
        frame.add_inner_frames();
    for (const gateproto::Entry& entry : pendingEntries_)
        *frame.mutable_inner_frames(0)->add_entries() = entry;
    for (const PendingInput& pending : pendingInputs_)
        *frame.mutable_inner_frames(static_cast<int>(pending.slot))->add_inputs() = pending.input;
    pendingEntries_.clear();
    pendingInputs_.clear();
    history_.push_back(frame);
    // Steps from the planned time, not from now, so small delays don't add up. At 200 ms, a push
    // due at 1000 and made at 1030 is followed by one at 1200; made at 1500, the next is at 1700.
    nextPushMs_ += pushIntervalMs_;
    // A server that fell far behind does not burst: the next window starts now.
    if (nextPushMs_ < nowMs)
        nextPushMs_ = nowMs + pushIntervalMs_;
    // Reached once per room, since later calls return at the top.
    if (AllFramesSent())
        finishedAtMs = nowMs;
    return frame;
}

std::uint32_t BattleRoom::InnerFramesPlayed() const
{
    // Counts whole server frames, so at the end it can exceed the room's own inner frames, such as
    // 153 for 152.
    return static_cast<std::uint32_t>(history_.size() * static_cast<std::uint64_t>(framesNum_));
}

std::vector<gateproto::Frame> BattleRoom::FramesAfter(std::uint64_t serverFrame) const
{
    std::vector<gateproto::Frame> frames;
    // Frame n sits at index n - 1, so starting at index serverFrame skips exactly the frames up to
    // it: after 2 of 5 come 3, 4 and 5. A number past the end gives an empty list.
    for (std::uint64_t i = serverFrame; i < history_.size(); ++i)
        frames.push_back(history_[static_cast<std::size_t>(i)]);
    return frames;
}

bool BattleRoom::KeepSnapshot(std::uint64_t serverFrame, std::string bytes)
{
    // A snapshot of the same frame as the kept one replaces it; a refused one leaves the kept one
    // untouched.
    if (serverFrame == 0 || serverFrame > history_.size() || serverFrame < snapshotFrame_ || bytes.empty() ||
        bytes.size() > MaxSnapshotBytes)
        return false;
    snapshotFrame_ = serverFrame;
    snapshot_ = std::move(bytes);
    return true;
}

gateproto::ReadyIn BattleRoom::MakeReadyIn(std::uint64_t fromServerFrame, const std::string& scoreName,
                                           std::uint32_t score, const std::string& crownName, std::uint32_t crown,
                                           bool withSnapshot) const
{
    gateproto::ReadyIn notice;
    // Counts everything pushed so far, not just the frames carried in this notice.
    notice.set_frame_num(InnerFramesPlayed());
    notice.set_mapid(settings_.mapId);
    // With no snapshot kept, the frame is 0 and this never holds. With a snapshot of frame 7, 10
    // frames sent and a client at 3, the notice carries the snapshot and frames 7 to 10; without
    // it, frames 4 to 10.
    if (withSnapshot && snapshotFrame_ > fromServerFrame) {
        notice.set_state_bytes(snapshot_);
        // A snapshot is written inside its step, which the restore finishes
        // with that step's frame: the frames go from the server frame the
        // snapshot names (its step's, or the one before when the step is not
        // the last of a server frame) on.
        fromServerFrame = snapshotFrame_ - 1;
    }
    for (const gateproto::Frame& frame : FramesAfter(fromServerFrame))
        *notice.add_frames() = frame;
    notice.set_random(seed_);
    notice.set_score_name(scoreName);
    notice.set_score(score);
    notice.set_crown_name(crownName);
    notice.set_crown(crown);
    for (const gateproto::AIInfo& bot : bots_)
        *notice.add_ai_list() = bot;
    notice.set_room_id(settings_.roomId);
    return notice;
}

} // namespace QuorvelServer
