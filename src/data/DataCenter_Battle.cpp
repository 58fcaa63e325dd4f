// The store's answer handlers of matching, the battle and its result.
#include "data/DataCenter.h"

#include "data/DataCenterHooks.h"
#include "data/IBattleHandOver.h"
#include "data/StarCount.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/DefaultConfig.h"
#include "network/NetworkHooks.h"
#include "random/BattleRandom.h"

#include "gateproto/gateproto.pb.h"

#include "engine/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using Network::MessageAs;
using Network::MessagePtr;

namespace {

constexpr int kMainScene = 1;
// The largest step number a signed 32-bit counter holds, typed as 64 bits so that the comparisons
// below are made before any narrowing.
constexpr std::int64_t kMaxFrame = std::numeric_limits<std::int32_t>::max();

} // namespace

void DataCenter::OnPlayerMatchRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    // Success needs nothing here, because entering the battle goes on with the ready notice in
    // OnReadyInNtf.
    if (result == 0)
        return;
    Network::NetworkHooks::WaitingRemove();
    RaiseOnEnterBattleError();
}

void DataCenter::OnRoomTimeoutNtf(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (result != 0)
        return;
    Network::NetworkHooks::WaitingRemove();
    RaiseOnEnterBattleError();
}

void DataCenter::OnReadyInNtf(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    // Done before the result is checked, so the window goes away on a failed notice too.
    DataCenterHooks::HideWindowWithName("NetworkBusyUI");
    const auto* notice = MessageAs<gateproto::ReadyIn>(response);
    if (result != 0 || !notice)
        return;

    GUIDataBlackBoard& board = UIBlackBoard();
    // Must precede SetUpNewBattle, which asks the board for the selected room's type to decide on
    // the practice setup.
    board.SetSelectedRoomId(static_cast<std::int32_t>(notice->room_id()));
    todayHighestScoreName = notice->score_name();
    todayHighestScore = notice->score();
    todayHighestCrownName = notice->crown_name();
    todayHighestCrown = notice->crown();
    board.BattleMode = LevelMode::Normal;
    // A snapshot of an earlier battle must not outlive this notice. Only SetUpNewBattle fills it
    // again, so it stays unset on a reconnection inside a battle.
    mementoBytes.reset();

    if (!BattleReconnection().ReconnectInBattle) {
        if (!SetUpNewBattle(*notice)) {
            Network::NetworkHooks::WaitingRemove();
            RaiseOnEnterBattleError();
            return;
        }
    } else if (notice->frames_size() > 0) {
        ReceiveFrames(notice->frames());
    }
    // Raised last, so listeners find the driver, the judge and the board already in place.
    RaiseOnReadyIn();
}

// Both checks that can fail come before the first change, so a false return leaves the former
// driver, judge and map name as they were. OnReadyInNtf turns it into the battle entry error.
bool DataCenter::SetUpNewBattle(const gateproto::ReadyIn& notice)
{
    // The heart could never consume a step interval that is not positive.
    const int framesInterval = DefaultConfig::GetInt("FramesInterval");
    if (framesInterval <= 0) {
        Engine::Debug::LogError("The defaults key \"FramesInterval\" is " + std::to_string(framesInterval) +
                                " ms, not a positive step interval: the battle is not entered");
        return false;
    }
    auto map = CSV_b_map_template::FindData(static_cast<int>(notice.mapid()));
    if (!map) {
        Engine::Debug::LogError("Ready notice names map " + std::to_string(notice.mapid()) +
                                ", which the map table does not have: the battle is not entered");
        return false;
    }
    IBattleHandOver& battle = IBattleHandOver::Current();

    // A driver still subscribed would take the new battle's frames first.
    if (lockstepDriver)
        lockstepDriver->Shutdown();
    lockstepDriver = battle.CreateNormalDriver();
    // Capped before the cast, so a frame number beyond the 32-bit range becomes the largest step
    // instead of a negative one.
    if (lockstepDriver)
        lockstepDriver->Startup(static_cast<int>(std::min<std::int64_t>(notice.frame_num(), kMaxFrame)));
    battleJudge = battle.CreateTimeJudge();

    GUIDataBlackBoard& board = UIBlackBoard();
    board.MapName = map->MapName;
    // A field that is present but empty counts as no snapshot: mementoBytes stays unset and the
    // driver is not told to expect a restore.
    if (notice.has_state_bytes() && !notice.state_bytes().empty()) {
        mementoBytes = notice.state_bytes();
        battle.SetRestoreWorldState(true);
        // The frames that follow start at the snapshot's step, not at 1.
        if (lockstepDriver)
            lockstepDriver->ExpectRestore();
    }
    BattleRandom::Instance().Initialize(static_cast<int>(notice.random()));
    // Cleared first so that no bot of the previous battle can remain beside the new list.
    board.aiRealData.Clear();
    board.aiRealData.SetData(notice.ai_list());
    if (board.SelectedRoomType() == PbCommon::E_Room_AI)
        battle.SetupPracticeRoom(notice.random());
    return true;
}

void DataCenter::OnSendFramesNtf(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    const auto* notice = MessageAs<gateproto::NTFSendFrames>(response);
    if (result != 0 || !notice)
        return;
    ReceiveFrames(notice->frames());
}

// Each inner frame gets one running number across server frames, starting at 1. With a FramesNum
// of 3, server frame 1 yields 1 to 3, and the first inner frame of server frame 5 is 3 * 4 + 0 + 1
// = 13.
void DataCenter::ReceiveFrames(const google::protobuf::RepeatedPtrField<gateproto::Frame>& frames)
{
    const std::int64_t framesNum = DefaultConfig::GetInt("FramesNum");
    // One queue serves the whole call: records a listener leaves in it are still there, ahead of
    // the new ones, when the next server frame is raised.
    FrameQueue queue;
    for (const gateproto::Frame& frame : frames) {
        // Server frames count from 1; a number outside the battle's frame
        // range cannot be stepped.
        if (frame.frameid() == 0 || frame.frameid() > static_cast<std::uint64_t>(kMaxFrame))
            continue;
        const auto serverFrame = static_cast<std::int64_t>(frame.frameid());
        for (int i = 0; i < frame.inner_frames_size(); ++i) {
            std::int64_t number = framesNum * (serverFrame - 1) + i + 1;
            // The product is formed in 64 bits, so it cannot wrap before this test. Testing ahead
            // of Spawn means a skipped number takes no record from the pool.
            if (number < 1 || number > kMaxFrame)
                continue;
            BucketMessage::Ptr bucket = BucketMessage::Spawn();
            bucket->ConvertMessage(frame.inner_frames(i), static_cast<std::int32_t>(number));
            queue.push_back(std::move(bucket));
        }
        // Raised even when the server frame has no inner frames, so listeners still learn its
        // number.
        RaiseOnSendFrames(static_cast<int>(serverFrame), queue);
    }
    // Without a driver nobody took them: back to the pool.
    BucketMessage::DespawnAll(queue);
}

void DataCenter::OnNtfGameResult(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    // Without a valid result there is nothing to show or book, so the player goes straight back to
    // the main scene.
    if (result != 0) {
        DataCenterHooks::LoadScene(kMainScene);
        return;
    }
    const auto* notice = MessageAs<gateproto::NtfGameResult>(response);
    if (!notice)
        return;
    // Raised before the store changes: listeners still read the old division, stars and coins
    // here.
    RaiseOnDivisionListNotify(notice->results());

    const auto& results = notice->results();
    // A player who is not in the list keeps division and stars, but the coins at the end are still
    // added.
    auto mine = std::find_if(results.begin(), results.end(),
                             [](const gateproto::NtfResult& entry) { return entry.roleid() == MetaData().RoleId; });
    DivisionInfo& current = divisionData();
    if (mine != results.end()) {
        int newId = static_cast<int>(mine->division());
        auto newRow = CSV_b_division_temlate::FindData(newId);
        if (newRow && current.csv) {
            if (auto local = IBattleHandOver::Current().GetLocalPlayerResult()) {
                // The sign is tested before the cast, since -1 would turn into 4294967295 and
                // remain the best score for good.
                if (local->score >= 0 && static_cast<std::uint32_t>(local->score) > highestScore)
                    highestScore = static_cast<std::uint32_t>(local->score);
                if (local->crownCount >= 0 && static_cast<std::uint32_t>(local->crownCount) > highestCrown)
                    highestCrown = static_cast<std::uint32_t>(local->crownCount);
            }
            // The old side has to be copied before current is overwritten below. Only the rank
            // fields and stars are taken; its other counters stay 0.
            DivisionChangeInfo change;
            change.oldInfo.csv = current.csv;
            change.oldInfo.csvId = current.csvId;
            change.oldInfo.division = current.division;
            change.oldInfo.grade = current.grade;
            change.oldInfo.star = current.star;
            DivisionInfo& next = change.newInfo;
            next.csv = newRow;
            next.csvId = newId;
            next.division = newRow->Division;
            next.grade = newRow->Grade;
            // Added in 64 bits so that the sum cannot overflow before StarCount::Total brings it
            // into the 32-bit range.
            const std::int32_t newTotal = StarCount::Total(std::int64_t{totalStar} + mine->star_num(), "game result");
            next.star = StarCount::InDivision(newTotal, newId);
            next.nextRefreshTime = static_cast<std::int32_t>(notice->next_refresh_time());
            next.expCount = static_cast<std::int32_t>(notice->exp_count());
            next.level = static_cast<std::int32_t>(notice->level());
            next.addExp = static_cast<std::int32_t>(notice->add_exp());
            next.addCoin = static_cast<std::int32_t>(notice->add_coin());
            // The change the total took, which is the notice's unless it was clamped.
            change.starChange = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(std::int64_t{newTotal} - totalStar, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));

            // The store's division takes over rank and stars only; refresh time, experience, level
            // and coins of the notice travel in the change alone.
            current.csv = next.csv;
            current.csvId = next.csvId;
            current.division = next.division;
            current.grade = next.grade;
            current.star = next.star;
            // Follows the starChange calculation, which needs the old total, and precedes the
            // event, so that listeners read the new one.
            totalStar = newTotal;
            RaiseOnDivisionChange(change);
        }
    }
    PlayerMetaData& meta = MetaData();
    std::int64_t coins = static_cast<std::int64_t>(meta.GoldCoin()) + notice->add_coin();
    // Capped instead of wrapping: 4294967290 coins plus 10 are stored as 4294967295, not as 4.
    meta.SetGoldCoin(static_cast<std::uint32_t>(std::min<std::int64_t>(coins, UINT32_MAX)));
    ExteriorData().UpdateExteriorLockState();
}
