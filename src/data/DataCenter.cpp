#include "data/DataCenter.h"

#include "core/TimeZoneOffset.h"
#include "data/DataCenterHooks.h"
#include "network/NetworkManager.h"
#include "network/NormalSendProtocol.h"

#include "engine/DeviceInfo.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr const char* kOperationHabitsKey = "OperationHabits";
constexpr const char* kLatestInvitedFriendKey = "LatestInvitedFriend";

// The store's registrations with the network layer, so a second
// RegisterHandler replaces them.
std::vector<std::pair<std::uint32_t, Network::NetworkManager::HandlerToken>>& Registrations()
{
    static std::vector<std::pair<std::uint32_t, Network::NetworkManager::HandlerToken>> tokens;
    return tokens;
}

} // namespace

// Members are made in declaration order.
struct DataCenter::Store {
    PlayerMetaData MetaData;
    PlayerExteriorData ExteriorData;
    PlayerStatisticsData StatisticsData;
    PlayerSocialData SocialData;
    PlayerReminderData ReminderData;
    TeamMatchingData teamMatchingData;
    GUIDataBlackBoard UIBlackBoard;
    PlayerBattleReconnection BattleReconnection;
    CompetitionSeasonData CompetitionSeason;
    DivisionInfo divisionData;
    RankListInfo rankListData;
};

// At exit the store's static members are destroyed in the reverse order of
// their definitions, so the frame driver, defined before the frame event,
// would go after it and unsubscribe from an event already destroyed (and a
// battle object still holding the driver would do the same later). This
// object is made when the handlers are first registered, after every static
// member of the store exists, so it is destroyed before any of them: it takes
// the driver off the event while the event still exists and releases what
// the store holds of the battle.
struct DataCenter::StaticTeardown {
    // Not constexpr: the object is made when control first passes it.
    StaticTeardown() {}
    StaticTeardown(const StaticTeardown&) = delete;
    StaticTeardown& operator=(const StaticTeardown&) = delete;
    ~StaticTeardown() { DataCenter::ReleaseBattle(); }
};

void DataCenter::ReleaseBattle()
{
    if (lockstepDriver)
        lockstepDriver->Shutdown();
    lockstepDriver.reset();
    battleJudge.reset();
    gameFastprocess.reset();
}

std::unique_ptr<DataCenter::Store>& DataCenter::Holder()
{
    static std::unique_ptr<Store> store;
    return store;
}

DataCenter::Store& DataCenter::S()
{
    auto& store = Holder();
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

PlayerMetaData& DataCenter::MetaData() { return S().MetaData; }
PlayerExteriorData& DataCenter::ExteriorData() { return S().ExteriorData; }
PlayerStatisticsData& DataCenter::StatisticsData() { return S().StatisticsData; }
PlayerSocialData& DataCenter::SocialData() { return S().SocialData; }
PlayerReminderData& DataCenter::ReminderData() { return S().ReminderData; }
TeamMatchingData& DataCenter::teamMatchingData() { return S().teamMatchingData; }
GUIDataBlackBoard& DataCenter::UIBlackBoard() { return S().UIBlackBoard; }
PlayerBattleReconnection& DataCenter::BattleReconnection() { return S().BattleReconnection; }
CompetitionSeasonData& DataCenter::CompetitionSeason() { return S().CompetitionSeason; }
DivisionInfo& DataCenter::divisionData() { return S().divisionData; }
RankListInfo& DataCenter::rankListData() { return S().rankListData; }

void DataCenter::RegisterHandler()
{
    static const StaticTeardown teardown;
    DataCenterHooks::RegisterNowTimeFunction(&DataCenter::GetNowTime);
    // The send hook diverts a practice room's inputs to the local emulation.
    NormalSendProtocol::IsPracticeRoom = [] { return UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_AI; };

    auto& tokens = Registrations();
    for (const auto& [command, token] : tokens)
        Network::NetworkManager::UnregisterHandler(command, token);
    tokens.clear();

    using Callback = Network::NetworkManager::ProtocolCallback;
    auto add = [&tokens](std::uint32_t command, Callback callback) {
        tokens.emplace_back(command, Network::NetworkManager::RegisterHandler(command, std::move(callback)));
    };
    // A data block's handler reaches its block through the store each time,
    // so it always finds the current one.
    auto block = [](auto accessor, auto handler) -> Callback {
        return [accessor, handler](std::uint16_t result, const Network::MessagePtr& response,
                                   const Network::MessagePtr& request) {
            (accessor().*handler)(result, response, request);
        };
    };

    add(402, &DataCenter::OnVerifyRsp);
    add(408, &DataCenter::OnCreateRsp);
    add(406, &DataCenter::OnLogonRsp);
    add(409, &DataCenter::OnWaitPlayerCount);
    add(502, &DataCenter::OnLoginRsp);
    add(508, &DataCenter::OnPlayerDataRsp);
    add(510, &DataCenter::OnPlayerMatchRsp);
    add(519, &DataCenter::OnRoomTimeoutNtf);
    add(517, &DataCenter::OnReadyInNtf);
    add(522, &DataCenter::OnSendInputRsp);
    add(524, &DataCenter::OnSendFramesNtf);
    add(526, &DataCenter::OnEndGameRsp);
    add(531, block(&DataCenter::MetaData, &PlayerMetaData::OnChangeIconRsp));
    add(561, block(&DataCenter::MetaData, &PlayerMetaData::OnChangeGameNameRsp));
    add(533, &DataCenter::OnSendGameResultRsp);
    add(534, &DataCenter::OnNtfGameResult);
    add(536, &DataCenter::OnRankInfoRsp);
    add(538, &DataCenter::OnLeaveRoomRsp);
    add(542, block(&DataCenter::MetaData, &PlayerMetaData::OnChangeSkinRsp));
    add(544, block(&DataCenter::ExteriorData, &PlayerExteriorData::OnBuySkinRsp));
    add(546, &DataCenter::OnNewerGuideEndRsp);
    add(549, block(&DataCenter::SocialData, &PlayerSocialData::OnFriendListRsp));
    add(551, block(&DataCenter::SocialData, &PlayerSocialData::OnFriendApplyListRsp));
    add(553, block(&DataCenter::SocialData, &PlayerSocialData::OnAgreeFriendApplyRsp));
    add(555, block(&DataCenter::SocialData, &PlayerSocialData::OnRefuseFriendApplyRsp));
    add(557, block(&DataCenter::SocialData, &PlayerSocialData::OnSearchFriendRsp));
    add(563, block(&DataCenter::SocialData, &PlayerSocialData::OnDeleteFriendRsp));
    add(559, block(&DataCenter::SocialData, &PlayerSocialData::OnApplyAddFriendRsp));
    add(576, block(&DataCenter::BattleReconnection, &PlayerBattleReconnection::OnCheckRoomRsp));
    add(565, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnFriendStateRsp));
    add(567, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnInviteFriendRsp));
    add(568, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnInviteFriendNotifyRsp));
    add(570, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnInviteFriendReplyNtf));
    add(572, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnQuitTeamRsp));
    add(574, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnTeamList));
    add(582, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnCreateTeamRsp));
    add(578, block(&DataCenter::teamMatchingData, &TeamMatchingData::OnMatchBeginRsp));
    add(580, block(&DataCenter::CompetitionSeason, &CompetitionSeasonData::OnDrawSeasonAwardRsp));
    add(583, block(&DataCenter::CompetitionSeason, &CompetitionSeasonData::OnNtfSeasonEnd));
    add(584, block(&DataCenter::ReminderData, &PlayerReminderData::OnNewMessageNum));
}

void DataCenter::ReadStoreData() { _operationHabits = Engine::PlayerPrefs::GetInt(kOperationHabitsKey, 0); }

std::string DataCenter::deviceId() { return Engine::DeviceInfo::DeviceUniqueIdentifier(); }

std::uint32_t DataCenter::serverTime()
{
    // Single precision, as the clock base is kept.
    float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    float elapsed = std::floor(now - _serverTimeStart - 0.001f);
    // In the first moment after the server time arrived the rounding
    // margin would read one second before it.
    if (!(elapsed > 0.0f))
        return _serverTime;
    return _serverTime + static_cast<std::uint32_t>(elapsed);
}

void DataCenter::SetServerTime(std::uint32_t value)
{
    _serverTime = value;
    _serverTimeStart = static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

std::chrono::local_seconds DataCenter::GetNowTime()
{
    using namespace std::chrono;
    // 1970-01-01 00:00 UTC in the device's zone (its offset of that day),
    // plus the server time: the time formatter's local date and time.
    return local_seconds{TimeZoneOffset::At(sys_seconds{}) + seconds{serverTime()}};
}

void DataCenter::SetOperationHabits(std::int32_t value)
{
    _operationHabits = value;
    Engine::PlayerPrefs::SetInt(kOperationHabitsKey, value);
}

std::string DataCenter::latestInvitedFriend() { return Engine::PlayerPrefs::GetString(kLatestInvitedFriendKey, ""); }

void DataCenter::SetLatestInvitedFriend(const std::string& value)
{
    Engine::PlayerPrefs::SetString(kLatestInvitedFriendKey, value);
}

std::uint32_t DataCenter::TodayHighest()
{
    const auto& room = UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return 0;
    return room->RoomTask == PbCommon::E_Task_Crown ? todayHighestCrown : todayHighestScore;
}

std::string DataCenter::TodayHighestName()
{
    const auto& room = UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return {};
    return room->RoomTask == PbCommon::E_Task_Crown ? todayHighestCrownName : todayHighestScoreName;
}

void DataCenter::RaiseOnDivisionChange(const DivisionChangeInfo& info)
{
    UIBlackBoard().divisionChangeInfo = info;
    OnDivisionChange.Invoke(info);
    ReminderData().RefreshSeasonRemind();
}

void DataCenter::ClearStore()
{
    ReleaseBattle();
    protocolDataType = Network::ProtocolDataType::Udp;
    account.clear();
    sessionId.clear();
    aid = sid = 0;
    gid = 0;
    userToken.clear();
    totalStar = 0;
    highestScore = highestCrown = 0;
    _serverTime = 0;
    _serverTimeStart = 0.0f;
    mementoBytes.reset();
    todayHighestScore = todayHighestCrown = 0;
    todayHighestScoreName.clear();
    todayHighestCrownName.clear();
    _operationHabits = 0;
    Holder().reset();
}
