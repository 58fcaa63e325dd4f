// The gate server's battle rooms: matching, ready notices, inputs and frames,
// leaving, rejoining, results.
#include <algorithm>
#include <ctime>
#include <set>

#include "BattleResults.h"
#include "GateService.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_c_ai_name.h"
#include "protocol/ProtocolHeader.h"

namespace QuorvelServer {

namespace {

// Bot number i gets the role id kFirstBotId + i, so a room with three bots uses 900001, 900002 and
// 900003.
constexpr std::uint32_t kFirstBotId = 900001;
// Upper bound that GameResult puts on each reported break, kill, crown, score and property count.
// A single value of 100001 gets the whole report refused.
constexpr std::uint32_t kMaxReportedCount = 100000;
constexpr std::uint32_t kMaxRank = 64;

// Accepts 0 to 7, 100 and 201 to 205; 8, 200 and 206 are refused. The argument is unsigned, so
// there is no negative case.
bool IsKnownInput(std::uint32_t input) { return input <= 7 || input == 100 || (input >= 201 && input <= 205); }

} // namespace

// Gives the room the role is playing in, or null. A roomOf_ entry is not enough: the room must
// still be in rooms_, must not be closed, and must still count the role as present. rooms_ owns
// the result, which dies when Tick erases the room, so the pointer must not be kept beyond the
// current handler.
BattleRoom* GateService::LiveRoomOf(std::uint32_t roleId)
{
    auto found = roomOf_.find(roleId);
    if (found == roomOf_.end())
        return nullptr;
    auto room = rooms_.find(found->second);
    if (room == rooms_.end() || room->second->closed)
        return nullptr;
    return room->second->FindPresent(roleId) == nullptr ? nullptr : room->second.get();
}

gateproto::Entry GateService::MakeEntry(const PlayerRecord& player)
{
    gateproto::Entry entry;
    entry.set_roleid(player.roleId);
    entry.set_name(player.data.name());
    entry.set_icon(player.data.icon());
    // Drawn anew for every entry, so it is not a lasting property of the player, unlike the fields
    // copied from the record.
    entry.set_random(static_cast<std::uint32_t>(random_()));
    entry.set_division(player.data.division());
    entry.set_star(player.data.star_num());
    entry.set_character(player.data.character_id());
    entry.set_balloon(player.data.balloon_id());
    entry.set_fly(player.data.fly_id());
    entry.set_dash(player.data.dash_id());
    entry.set_color(0);
    return entry;
}

// Builds a room with its bots, stores it in rooms_ and returns a reference to it. The first player
// is only a model for the bots and is not added here. The caller must add members before the next
// Tick, which closes rooms without active humans.
BattleRoom& GateService::OpenRoom(const RoomSettings& settings, const PlayerRecord& first)
{
    std::uint32_t instance = nextRoomInstance_++;
    auto room = std::make_unique<BattleRoom>(instance, settings, framesIntervalMs_, framesNum_,
                                             static_cast<std::uint32_t>(random_()), NowMs());
    // The same bot profiles go to every member, in the same order.
    std::vector<gateproto::AIInfo> bots;
    const auto& names = CSV_c_ai_name::AllData();
    // At most 64 bots are made, whatever the template asks for: an aiMax of 100 still gives 64.
    for (std::uint32_t i = 0; i < settings.aiMax && i < 64; ++i) {
        gateproto::AIInfo bot;
        bot.set_roleid(kFirstBotId + i);
        // Names are taken in a row from a start that depends on the seed. With 10 names and seed
        // 7, bot 0 gets names[7] and bot 3 gets names[0]; with more than 10 bots, names repeat. An
        // empty table falls back to "Bot 1", "Bot 2" and so on, which also avoids a modulo by
        // zero.
        bot.set_name(names.empty() ? "Bot " + std::to_string(i + 1) : names[(room->Seed() + i) % names.size()]->Name);
        // Icons stay within 1 to 12: with seed 7, bot 0 gets 8, bot 4 gets 12 and bot 5 starts
        // again at 1.
        bot.set_icon(1 + (room->Seed() + i) % 12);
        bot.set_division(first.data.division());
        bot.set_star(first.data.star_num());
        bot.set_character(first.data.character_id());
        bot.set_balloon(first.data.balloon_id());
        bot.set_fly(first.data.fly_id());
        bot.set_dash(first.data.dash_id());
        bots.push_back(std::move(bot));
    }
    room->SetBots(std::move(bots));
    // Taken before the move below, which leaves the local pointer null. The room itself stays at
    // its place on the heap, so the reference remains valid while rooms_ holds it.
    BattleRoom& made = *room;
    rooms_[instance] = std::move(room);
    ServerLog("room " + std::to_string(instance) + " of room id " + std::to_string(settings.roomId) + " opened");
    return made;
}

// Sends the ready notice and, if it carries frames, the same frames once more as an ordinary
// frames message. A player who has just entered is served from frame 0, a rejoining one from the
// frame the client named.
void GateService::SendReadyIn(std::uint32_t roleId, const BattleRoom& room, std::uint64_t fromServerFrame)
{
    // The bests are kept per template room id, not per instance, so all rooms of one id show and
    // update the same values.
    const DayBest& best = dayBest_[room.Settings().roomId];
    gateproto::ReadyIn notice =
        room.MakeReadyIn(fromServerFrame, best.scoreName, best.score, best.crownName, best.crown);
    // A snapshot and the frames after it that do not fit in one message: the
    // frames from the asked one alone, as without a snapshot.
    if (notice.has_state_bytes() &&
        notice.ByteSizeLong() > Network::ProtocolHeader::MaxLength - Network::ProtocolHeader::DataSize)
        notice = room.MakeReadyIn(fromServerFrame, best.scoreName, best.score, best.crownName, best.crown, false);
    SendTo(roleId, gateproto::NTF_READY_IN, notice);
    if (notice.frames_size() == 0)
        return;
    gateproto::NTFSendFrames frames;
    *frames.mutable_frames() = notice.frames();
    SendTo(roleId, gateproto::NTF_SEND_FRAMES, frames);
}

// Sends one body to those who are active humans at this moment. The body arrives as a plain
// protobuf Message, so nothing here checks that its type fits the command; the caller has to pair
// them.
void GateService::Broadcast(const BattleRoom& room, std::uint32_t command, const google::protobuf::Message& body)
{
    for (std::uint32_t id : room.ActiveHumans())
        SendTo(id, command, body);
}

// Either puts the player back into a live battle or brings a player or a whole team into a room.
// Every refusal comes before the first change to rooms, teams or members, so a refused request
// leaves them as they were. New checks belong above the search for a room.
void GateService::Match(PeerId peer, const Incoming& message, PlayerRecord& player,
                        const gateproto::PlayerMatchReq& request)
{
    auto row = CSV_b_room_template::FindData(static_cast<int>(request.room_id()));
    if (!row) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_ROOM_NOT_EXIST);
        return;
    }
    // Back into a battle this player is still in: the frames after the one
    // the client names.
    if (BattleRoom* room = LiveRoomOf(player.roleId)) {
        // A player still in a live battle can only return to that same room id; for another one
        // the client has to leave first.
        if (room->Settings().roomId != request.room_id()) {
            context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_IN_ROOM);
            return;
        }
        gateproto::PlayerMatchRsp answer;
        context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
        // The client's frame number is capped at what was really sent: if it names 500 and the
        // room has sent 320, the replay starts from 320.
        std::uint64_t from = std::min<std::uint64_t>(request.frame_id(), room->ServerFramesSent());
        SendReadyIn(player.roleId, *room, from);
        ServerLog("role " + std::to_string(player.roleId) + " rejoined room " + std::to_string(room->InstanceId()) +
                  " after server frame " + std::to_string(from));
        return;
    }
    // Who comes in: the player alone, or in a team room the player's team.
    std::vector<std::uint32_t> joining = {player.roleId};
    const bool teamRoom = row->RoomType == PbCommon::E_Room_Team;
    if (teamRoom) {
        // Only the leader can start the match, and only for the room id the team was formed for. A
        // player without a team enters a team room alone.
        if (Team* team = TeamOf(player.roleId)) {
            if (team->leader != player.roleId || team->gameType != request.room_id()) {
                context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
                return;
            }
            joining = team->members;
        }
    }
    // A negative OpenLevel means no level limit. The level is widened to a signed 64-bit value so
    // that both sides compare as signed numbers.
    if (row->OpenLevel >= 0 && static_cast<std::int64_t>(player.data.level()) < row->OpenLevel) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_LEVEL_NOT_ENOUGH);
        return;
    }
    // One teammate who is offline or still in a battle holds back the whole team. The asking
    // player is skipped, having been found without a live room above.
    for (std::uint32_t id : joining) {
        if (id != player.roleId && (!PeerOf(id) || LiveRoomOf(id) != nullptr)) {
            context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_IN_GAME);
            return;
        }
    }

    RoomSettings settings;
    settings.roomId = static_cast<std::uint32_t>(row->RoomID);
    settings.roomType = static_cast<std::uint32_t>(row->RoomType);
    // The table values are signed, so they are clamped before the cast; a -1 would otherwise turn
    // into 4294967295. The player count is at least 1, since a room is opened for somebody.
    settings.playerCount = static_cast<std::uint32_t>(std::max(1, row->PlayerCount));
    // The server options, when set, win over the template row; the map id below follows the same
    // rule.
    settings.roomTimeSeconds = context_.options.roomTimeSeconds.value_or(row->RoomTime);
    settings.timeCanEnterSeconds = std::max(0, row->TimeCanEnter);
    settings.mapId = static_cast<std::uint32_t>(std::max(0, context_.options.roomMapId.value_or(row->MapsID)));
    settings.aiMax = static_cast<std::uint32_t>(std::max(0, row->AIMax));

    BattleRoom* room = nullptr;
    std::int64_t now = NowMs();
    // AI rooms are never searched for, so each such request opens its own. Otherwise the first
    // room of the same id that can take the whole joining list wins, which keeps a team together.
    if (settings.roomType != PbCommon::E_Room_AI) {
        for (auto& [instance, candidate] : rooms_) {
            if (candidate->Settings().roomId == settings.roomId && candidate->CanEnter(now, joining)) {
                room = candidate.get();
                break;
            }
        }
    }
    if (room == nullptr)
        room = &OpenRoom(settings, player);

    if (teamRoom) {
        gateproto::MatchBegin begin;
        for (std::uint32_t id : joining)
            SendTo(id, gateproto::CMD_MATCH_BEGIN, begin);
    }
    // Asked once, before anyone is added, so that all who join together get the same team number.
    // Outside team rooms it is 0.
    std::uint32_t team = teamRoom ? room->FreeTeam() : 0;
    for (std::uint32_t id : joining) {
        PlayerRecord* member = context_.accounts.FindByRole(id);
        if (member == nullptr)
            continue;
        room->AddMember(MakeEntry(*member), team);
        roomOf_[id] = room->InstanceId();
        // Drops the mark of an earlier battle. If it stayed and this room closed without results,
        // GameResult would still answer a late report as settled.
        settled_.erase(id);
        if (teamRoom)
            teamOf_.erase(id);
    }
    // The team ends once its members are in the room. Its entry is keyed by the leader, who is the
    // asking player here; joining is a copy of the member list, so the loop below can still use
    // it. For a player without a team nothing is erased.
    if (teamRoom)
        teams_.erase(player.roleId);
    AnswerOk<gateproto::PlayerMatchRsp>(peer, message);
    // Runs after all members were added, so each notice is built from the room with the whole
    // group in it.
    for (std::uint32_t id : joining)
        SendReadyIn(id, *room, 0);
    ServerLog(std::to_string(joining.size()) + " player(s) entered room " + std::to_string(room->InstanceId()));
}

// Takes one input for the player's live room; it reaches the clients later, through the frames
// that Tick pushes.
void GateService::Input(PeerId peer, const Incoming& message, PlayerRecord& player,
                        const gateproto::SendInputReq& request)
{
    BattleRoom* room = LiveRoomOf(player.roleId);
    if (room == nullptr) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_ROOM_NOT_EXIST);
        return;
    }
    if (!IsKnownInput(request.input())) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    // Practice rooms get no frames from Tick, so their inputs are answered as accepted but not
    // stored.
    if (!room->IsPractice() && !room->AddInput(player.roleId, request.input(), NowMs())) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    AnswerOk<gateproto::SendInputRsp>(peer, message);
}

// Offers a client's snapshot to the room, which decides by frame number and content whether to
// keep it. A refusal is logged with the numbers needed to see why.
void GateService::SendState(PeerId peer, const Incoming& message, PlayerRecord& player,
                            const gateproto::SendStateReq& request)
{
    BattleRoom* room = LiveRoomOf(player.roleId);
    if (room == nullptr) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_ROOM_NOT_EXIST);
        return;
    }
    if (!room->KeepSnapshot(request.frame_id(), request.state_bytes())) {
        ServerLog("role " + std::to_string(player.roleId) + " sent a snapshot of room " +
                  std::to_string(room->InstanceId()) + " that is not kept: server frame " +
                  std::to_string(request.frame_id()) + " of " + std::to_string(room->ServerFramesSent()) + ", " +
                  std::to_string(request.state_bytes().size()) + " bytes");
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    ServerLog("room " + std::to_string(room->InstanceId()) + " keeps a snapshot after server frame " +
              std::to_string(request.frame_id()) + " from role " + std::to_string(player.roleId));
    AnswerOk<gateproto::SendStateRsp>(peer, message);
}

void GateService::LeaveRoom(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::LeaveRoomReq&)
{
    if (BattleRoom* room = LiveRoomOf(player.roleId)) {
        // LiveRoomOf has just found the member present, so the result cannot be null. The member
        // is marked and not removed, and the room goes on for the others; Tick closes it once
        // nobody is active.
        room->FindPresent(player.roleId)->left = true;
        // Without this entry the next Match looks for a new room instead of leading back into this
        // one.
        roomOf_.erase(player.roleId);
        ServerLog("role " + std::to_string(player.roleId) + " left room " + std::to_string(room->InstanceId()));
    }
    // Leaving a room that is already gone still lets the client go back.
    AnswerOk<gateproto::LeaveRoomRsp>(peer, message);
}

void GateService::CheckRoom(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::CheckRoomReq&)
{
    // The client reads the field as the id of the room of its unfinished battle.
    gateproto::CheckRoomRsp answer;
    const BattleRoom* room = LiveRoomOf(player.roleId);
    // 0 tells the client that there is no unfinished battle.
    answer.set_room_type(room == nullptr ? 0 : room->Settings().roomId);
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

// The first accepted report settles the battle for everybody in the room, whichever member sent
// it.
void GateService::GameResult(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::SendGameResultReq& request)
{
    BattleRoom* room = LiveRoomOf(player.roleId);
    // Settling closes the room, so the reports of the other members end up here. They are in
    // settled_ and get result 0 without being rewarded again.
    if (room == nullptr) {
        // A second report of a settled battle is answered; anything else is refused.
        std::uint16_t result = settled_.count(player.roleId) != 0 ? 0 : gateproto::ERR_ROOM_NOT_EXIST;
        gateproto::SendGameResultRsp answer;
        context_.outbox.Answer(Host::Gate, peer, message, result, &answer);
        return;
    }
    // Results count only after the last frame went out. Practice rooms are exempt because no
    // frames are pushed for them.
    if (!room->IsPractice() && !room->AllFramesSent()) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    // The whole report is checked before anything is answered or paid out, so one bad entry
    // refuses all of it. The set catches a role listed twice, which would otherwise be rewarded
    // twice.
    std::set<std::uint32_t> seen;
    for (const gateproto::GameResult& result : request.results()) {
        const BattleRoom::Member* member = room->FindMember(result.role_id());
        bool sane = result.rank() >= 1 && result.rank() <= kMaxRank && result.break_num() <= kMaxReportedCount &&
                    result.kill_num() <= kMaxReportedCount && result.crown() <= kMaxReportedCount &&
                    result.score() <= kMaxReportedCount && result.property_num() <= kMaxReportedCount;
        if (member == nullptr || !seen.insert(result.role_id()).second || !sane) {
            context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
            return;
        }
    }
    // Answered before settling, so the reporter's answer is queued ahead of the result notice that
    // Settle sends.
    AnswerOk<gateproto::SendGameResultRsp>(peer, message);
    Settle(*room, request);
}

// Applies the rewards, updates the day's bests, notifies the active players and closes the room.
// It relies on GameResult having checked the report.
void GateService::Settle(BattleRoom& room, const gateproto::SendGameResultReq& report)
{
    // One time for the whole report, so that all its rewards are worked out for the same moment.
    auto now = static_cast<std::int64_t>(std::time(nullptr));
    std::vector<PlayerReward> rewards;
    DayBest& best = dayBest_[room.Settings().roomId];
    for (const gateproto::GameResult& result : report.results()) {
        PlayerRecord* member = context_.accounts.FindByRole(result.role_id());
        if (member == nullptr)
            continue;
        PlayerReward reward = ComputeReward(room.Settings(), result, *member, now);
        ApplyReward(*member, reward, result, now);
        rewards.push_back(reward);
        // Only a higher value replaces the holder: with a best of 50, another 50 changes nothing
        // and 51 takes over. Crowns below work the same way.
        if (result.score() > best.score) {
            best.score = result.score();
            best.scoreName = member->data.name();
        }
        if (result.crown() > best.crown) {
            best.crown = result.crown();
            best.crownName = member->data.name();
        }
    }
    // Each player sees the division and star change of everyone rewarded, but experience, level,
    // coins and refresh time only of their own entry.
    for (std::uint32_t id : room.ActiveHumans()) {
        gateproto::NtfGameResult notice;
        for (const PlayerReward& reward : rewards) {
            gateproto::NtfResult* entry = notice.add_results();
            entry->set_roleid(reward.roleId);
            entry->set_division(reward.newDivision);
            entry->set_star_num(reward.starChange);
            if (reward.roleId == id) {
                notice.set_next_refresh_time(reward.nextRefreshSeconds);
                notice.set_exp_count(reward.expCount);
                notice.set_level(reward.level);
                notice.set_add_exp(reward.addExp);
                notice.set_add_coin(reward.addCoin);
            }
        }
        SendTo(id, gateproto::NTF_GAME_RESULT, notice);
        settled_.insert(id);
    }
    ServerLog("room " + std::to_string(room.InstanceId()) + " settled for " + std::to_string(rewards.size()) +
              " player(s)");
    CloseRoom(room);
}

// Marks the room closed and releases its members, but leaves it in rooms_ for Tick to erase.
// Callers can therefore go on using their reference or their loop over rooms_.
void GateService::CloseRoom(BattleRoom& room)
{
    room.closed = true;
    for (const BattleRoom::Member& member : room.Members()) {
        auto found = roomOf_.find(member.roleId);
        // A member may have left and entered another room meanwhile. If the role left room 3 and
        // now plays in room 5, closing room 3 must not remove the entry for 5.
        if (found != roomOf_.end() && found->second == room.InstanceId())
            roomOf_.erase(found);
    }
}

// Pushes the frames that are due, closes abandoned or overdue rooms, and last erases the closed
// ones.
void GateService::Tick(std::int64_t nowMs)
{
    for (auto& [instance, room] : rooms_) {
        // A loop and not a single push, so that a late tick catches up on every frame already due.
        while (!room->closed && !room->IsPractice() && !room->AllFramesSent() && nowMs >= room->NextPushMs()) {
            std::optional<gateproto::Frame> frame = room->Push(nowMs);
            if (!frame)
                break;
            gateproto::NTFSendFrames notice;
            *notice.add_frames() = *frame;
            Broadcast(*room, gateproto::NTF_SEND_FRAMES, notice);
            auto& drop = context_.options.faults.dropAtFrame;
            // Works once: clearing the option keeps other rooms that reach the same frame id from
            // being dropped too.
            if (drop && frame->frameid() == *drop) {
                drop.reset();
                for (std::uint32_t id : room->ActiveHumans()) {
                    if (auto peer = PeerOf(id)) {
                        ServerLog("dropping role " + std::to_string(id) + " at server frame " +
                                  std::to_string(frame->frameid()));
                        context_.outbox.Drop(Host::Gate, *peer);
                    }
                }
            }
        }
        if (room->closed)
            continue;
        // Rooms that nobody is in any more, and rooms whose results never came.
        const std::int64_t practiceEnd =
            static_cast<std::int64_t>(room->Settings().roomTimeSeconds) * 1000 + context_.options.resultWaitMs;
        bool empty = room->ActiveHumans().empty();
        // A practice room has no last frame, so it is timed from its start: 120 seconds of play
        // and a wait of 30000 ms close it after 150000 ms. Other rooms wait only from the moment
        // they finished.
        bool resultsOverdue = room->IsPractice()
                                  ? nowMs - room->StartMs() > practiceEnd
                                  : room->AllFramesSent() && nowMs - room->finishedAtMs > context_.options.resultWaitMs;
        if (empty || resultsOverdue) {
            ServerLog("room " + std::to_string(instance) + " closed without results");
            CloseRoom(*room);
        }
    }
    // Done after the loop, because erasing inside it would invalidate the iterator in use. This
    // frees the rooms, and references to them end here.
    std::erase_if(rooms_, [](const auto& entry) { return entry.second->closed; });
}

// The time of the earliest pending push, but no later than cap from now. With now 1000, cap 500
// and pushes at 1066 and 1300 it gives 1066; with no running battle, 1500. An overdue push gives a
// time already past. Room closings are not considered, so the cap also bounds how long they wait.
std::int64_t GateService::NextDeadline(std::int64_t nowMs, std::int64_t cap) const
{
    std::int64_t next = nowMs + cap;
    for (const auto& [instance, room] : rooms_) {
        if (!room->IsPractice() && !room->AllFramesSent())
            next = std::min(next, room->NextPushMs());
    }
    return next;
}

} // namespace QuorvelServer
