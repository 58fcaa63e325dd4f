#pragma once

#include "core/Event.h"
#include "data/BucketMessage.h"
#include "data/CompetitionSeasonData.h"
#include "data/DivisionChangeInfo.h"
#include "data/DivisionInfo.h"
#include "data/GUIDataBlackBoard.h"
#include "data/IDriver.h"
#include "data/IGameFastprocess.h"
#include "data/PlayerBattleReconnection.h"
#include "data/PlayerExteriorData.h"
#include "data/PlayerMetaData.h"
#include "data/PlayerReminderData.h"
#include "data/PlayerSocialData.h"
#include "data/PlayerStatisticsData.h"
#include "data/RankListInfo.h"
#include "data/TeamMatchingData.h"
#include "network/MessagePtr.h"
#include "network/ProtocolDataType.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace gateproto {
class Frame;
class NtfResult;
class ReadyIn;
} // namespace gateproto

class IJudge;

// The client's one store of the logged-in player and the lobby state, and the
// hand-over into a battle. Static members only, alive for the whole process,
// filled by the answer handlers it registers with the network layer and read
// by the screens and the battle. Main thread only.
//
// The player's data blocks, the blackboard, the division and the rank list
// are made together, in that order, on first use of any of them.
class DataCenter {
public:
    DataCenter() = delete;

    // Numbered frames of one frame notice, taken by the live frame driver.
    using FrameQueue = std::deque<BucketMessage::Ptr>;

    // Transport named by every request the client sends.
    static inline Network::ProtocolDataType protocolDataType = Network::ProtocolDataType::Udp;
    static inline std::string account;
    // The login server's session after the verify answer, the gate
    // server's after the gate login.
    static inline std::string sessionId;
    static inline std::int32_t aid = 0;
    static inline std::int32_t sid = 0;
    static inline std::uint64_t gid = 0;
    // The token of the gate login (the logon answer's key).
    static inline std::string userToken;

    static PlayerMetaData& MetaData();
    static PlayerExteriorData& ExteriorData();
    static PlayerStatisticsData& StatisticsData();
    static PlayerSocialData& SocialData();
    static PlayerReminderData& ReminderData();
    static TeamMatchingData& teamMatchingData();
    static GUIDataBlackBoard& UIBlackBoard();
    static PlayerBattleReconnection& BattleReconnection();
    static CompetitionSeasonData& CompetitionSeason();
    static DivisionInfo& divisionData();
    static RankListInfo& rankListData();

    static inline std::int32_t totalStar = 0;
    // The local player's best score and crown count in the results received
    // by this process.
    static inline std::uint32_t highestScore = 0;
    static inline std::uint32_t highestCrown = 0;
    // Server clock base: the server's seconds and the engine's real time
    // since start-up when they arrived.
    static inline std::uint32_t _serverTime = 0;
    static inline float _serverTimeStart = 0.0f;

    // The current battle's frame driver and end test, made by the ready
    // notice of a new battle.
    static inline std::shared_ptr<IDriver> lockstepDriver;
    static inline std::shared_ptr<IJudge> battleJudge;
    // Compressed snapshot of the last ready notice, none when it had none.
    static inline std::optional<std::string> mementoBytes;
    static inline std::uint32_t todayHighestScore = 0;
    static inline std::string todayHighestScoreName;
    static inline std::uint32_t todayHighestCrown = 0;
    static inline std::string todayHighestCrownName;
    static inline std::shared_ptr<IGameFastprocess> gameFastprocess;
    static inline std::int32_t _operationHabits = 0;

    static inline Event<> OnCreatRole;
    static inline Event<> OnRoomTimeout;
    static inline Event<> OnReadyIn;
    static inline Event<> OnEnterBattleError;
    // (server frame number, its numbered inner frames)
    static inline Event<int, FrameQueue&> OnSendFrames;
    static inline Event<> OnEndGame;
    static inline Event<const DivisionChangeInfo&> OnDivisionChange;
    static inline Event<const google::protobuf::RepeatedPtrField<gateproto::NtfResult>&> OnDivisionListNotify;
    static inline Event<> OnGetRankInfo;
    static inline Event<> OnLeaveRoom;
    static inline Event<std::uint32_t> OnWaitPlayerCountChange;
    static inline Event<> OnGreenerGuideFinishRsp;

    // Makes the server clock the alarm clock's notion of now, gives the send
    // hook the selected room's type and registers the 40 answer handlers in
    // their fixed order (at start-up, before the login sequence registers its
    // own). Calling it again replaces the store's earlier registrations.
    static void RegisterHandler();
    // Reads the preference-backed settings.
    static void ReadStoreData();

    static std::string deviceId();
    // The last server time plus the whole seconds of real time since it
    // arrived (never less than the time received).
    static std::uint32_t serverTime();
    static void SetServerTime(std::uint32_t value);
    // The local date and time of serverTime: 1970-01-01 00:00 UTC in the
    // device's zone, with the offset the zone had then, plus serverTime.
    static std::chrono::local_seconds GetNowTime();
    static std::int32_t operationHabits() { return _operationHabits; }
    // Stores the control scheme and writes it to the preferences.
    static void SetOperationHabits(std::int32_t value);
    static std::string latestInvitedFriend();
    static void SetLatestInvitedFriend(const std::string& value);

    static std::uint32_t Highest() { return highestCrown; }
    // Today's best crown count in crown rooms, else today's best score; 0
    // without a selected room row.
    static std::uint32_t TodayHighest();
    static std::string TodayHighestName();

    static void RaiseOnCreatRole() { OnCreatRole.Invoke(); }
    static void RaiseOnRoomTimeout() { OnRoomTimeout.Invoke(); }
    static void RaiseOnReadyIn() { OnReadyIn.Invoke(); }
    static void RaiseOnEnterBattleError() { OnEnterBattleError.Invoke(); }
    static void RaiseOnSendFrames(int packetId, FrameQueue& frames) { OnSendFrames.Invoke(packetId, frames); }
    static void RaiseOnEndGame() { OnEndGame.Invoke(); }
    // Keeps the change on the blackboard, raises the event, then recomputes
    // the season red dot.
    static void RaiseOnDivisionChange(const DivisionChangeInfo& info);
    static void RaiseOnDivisionListNotify(const google::protobuf::RepeatedPtrField<gateproto::NtfResult>& results)
    {
        OnDivisionListNotify.Invoke(results);
    }
    static void RaiseOnGetRankInfo() { OnGetRankInfo.Invoke(); }
    static void RaiseOnLeaveRoom() { OnLeaveRoom.Invoke(); }

    // Frame intake: numbers every inner frame of the server frames, hands
    // each server frame's records to OnSendFrames and pools what nobody took.
    static void ReceiveFrames(const google::protobuf::RepeatedPtrField<gateproto::Frame>& frames);

    // Tools and tests: forgets the store (identifiers, counters, blocks,
    // driver and judge); the next use makes it anew. Event subscriptions and
    // handler registrations stay.
    static void ClearStore();

private:
    struct Store;
    struct StaticTeardown;
    static std::unique_ptr<Store>& Holder();
    // Shuts the frame driver down (so it leaves OnSendFrames) and drops the
    // driver, the judge and the loading step.
    static void ReleaseBattle();
    static Store& S();

    using Handler = void (*)(std::uint16_t, const Network::MessagePtr&, const Network::MessagePtr&);

    static void OnVerifyRsp(std::uint16_t result, const Network::MessagePtr& response,
                            const Network::MessagePtr& request);
    static void OnCreateRsp(std::uint16_t result, const Network::MessagePtr& response,
                            const Network::MessagePtr& request);
    static void OnLogonRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    static void OnWaitPlayerCount(std::uint16_t result, const Network::MessagePtr& response,
                                  const Network::MessagePtr& request);
    static void OnLoginRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    static void OnPlayerDataRsp(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    static void OnPlayerMatchRsp(std::uint16_t result, const Network::MessagePtr& response,
                                 const Network::MessagePtr& request);
    static void OnRoomTimeoutNtf(std::uint16_t result, const Network::MessagePtr& response,
                                 const Network::MessagePtr& request);
    static void OnReadyInNtf(std::uint16_t result, const Network::MessagePtr& response,
                             const Network::MessagePtr& request);
    static void OnSendInputRsp(std::uint16_t result, const Network::MessagePtr& response,
                               const Network::MessagePtr& request);
    static void OnSendFramesNtf(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    static void OnEndGameRsp(std::uint16_t result, const Network::MessagePtr& response,
                             const Network::MessagePtr& request);
    static void OnSendGameResultRsp(std::uint16_t result, const Network::MessagePtr& response,
                                    const Network::MessagePtr& request);
    static void OnNtfGameResult(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    static void OnRankInfoRsp(std::uint16_t result, const Network::MessagePtr& response,
                              const Network::MessagePtr& request);
    static void OnLeaveRoomRsp(std::uint16_t result, const Network::MessagePtr& response,
                               const Network::MessagePtr& request);
    static void OnNewerGuideEndRsp(std::uint16_t result, const Network::MessagePtr& response,
                                   const Network::MessagePtr& request);

    // The new battle of a ready notice: driver, judge, map, snapshot, seed,
    // bots and, in a practice room, the emulation. False when the notice
    // names no known map.
    static bool SetUpNewBattle(const gateproto::ReadyIn& notice);
};
