// The store's answer handlers of the login and the lobby.
#include "data/DataCenter.h"

#include "data/DataCenterHooks.h"
#include "data/StarCount.h"
#include "data/config/CSV_b_division_temlate.h"
#include "network/NetworkManager.h"

#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <cstdint>

using Network::MessageAs;
using Network::MessagePtr;

void DataCenter::OnVerifyRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    // An answer that the login sequence no longer waits for must not replace the identifiers of
    // the current attempt.
    if (!DataCenterHooks::IsLoginAnswerAwaited(402))
        return;
    const auto* rsp = MessageAs<PbLogin::VerifyRsp>(response);
    if (result != 0 || !rsp)
        return;
    account = rsp->account();
    sessionId = rsp->session_id();
    // An account without a role ends here with account and session stored; the role's own fields
    // then come from OnCreateRsp.
    if (rsp->roles_size() == 0)
        return;
    const onlineproto::AccountInfo& role = rsp->roles(0);
    MetaData().RoleId = role.roleid();
    // Replaces the answer's account, set above, with the one recorded for the first role, the only
    // role read.
    account = role.account();
    MetaData().NikeName = role.name();
    aid = static_cast<std::int32_t>(role.aid());
    sid = static_cast<std::int32_t>(role.sid());
    gid = role.gid();
}

void DataCenter::OnCreateRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr& request)
{
    if (!DataCenterHooks::IsLoginAnswerAwaited(408))
        return;
    const auto* rsp = MessageAs<PbLogin::CreateRsp>(response);
    if (result != 0 || !rsp)
        return;
    MetaData().RoleId = rsp->roleid();
    account = rsp->account();
    // The answer brings just the role id and account, so name, aid and sid are taken from the
    // request that asked for the role. Without that request they keep their former values.
    if (const auto* req = MessageAs<PbLogin::CreateReq>(request)) {
        MetaData().NikeName = req->role_name();
        aid = req->aid();
        sid = req->sid();
    }
    // Comes last because the event carries no data: listeners read the identifiers from the store.
    RaiseOnCreatRole();
}

void DataCenter::OnLogonRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!DataCenterHooks::IsLoginAnswerAwaited(406))
        return;
    const auto* rsp = MessageAs<PbLogin::LogonRsp>(response);
    if (result != 0 || !rsp)
        return;
    // A failed answer returns earlier and so leaves the former token in place.
    userToken = rsp->key();
}

void DataCenter::OnWaitPlayerCount(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!DataCenterHooks::IsLoginAnswerAwaited(409))
        return;
    const auto* rsp = MessageAs<PbLogin::WaitPlayerCount>(response);
    if (result != 0 || !rsp)
        return;
    OnWaitPlayerCountChange.Invoke(rsp->player_count());
}

void DataCenter::OnLoginRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!DataCenterHooks::IsLoginAnswerAwaited(502))
        return;
    const auto* rsp = MessageAs<gateproto::LoginRsp>(response);
    // From here on the gate server's session replaces the login server's. On failure the old one
    // stays and is the one sent below.
    if (result == 0 && rsp)
        sessionId = rsp->session_id();
    // Sent whatever the result: the server learns the connect cost.
    std::int64_t cost = Network::NetworkManager::GetConnectCostTime(protocolDataType);
    auto interval = std::make_shared<gateproto::SendTimeInterval>();
    interval->set_session_id(sessionId);
    // Clamped before the cast: a cost of -1 is sent as 0, not as 4294967295.
    interval->set_time_interval(static_cast<std::uint32_t>(std::clamp<std::int64_t>(cost, 0, UINT32_MAX)));
    Network::NetworkManager::SendRequest(protocolDataType, std::move(interval), false);
}

void DataCenter::OnPlayerDataRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!DataCenterHooks::IsLoginAnswerAwaited(508))
        return;
    const auto* rsp = MessageAs<gateproto::PlayerDataRsp>(response);
    if (result != 0 || !rsp)
        return;
    // Set first, so that whatever asks for serverTime during the updates below gets the new clock.
    SetServerTime(rsp->server_time());
    const quorveldb::PlayerData& data = rsp->player_data();

    DivisionInfo& division = divisionData();
    int divisionId = static_cast<int>(data.division());
    const std::int32_t stars = StarCount::Total(data.star_num(), "player data");
    division.csv = CSV_b_division_temlate::FindData(divisionId);
    // For an id the table does not have, csv becomes none while id, division, grade and star keep
    // their earlier values. The star total below is stored either way.
    if (division.csv) {
        division.csvId = divisionId;
        division.division = division.csv->Division;
        division.grade = division.csv->Grade;
        division.star = StarCount::InDivision(stars, divisionId);
    }
    totalStar = stars;

    PlayerMetaData& meta = MetaData();
    meta.SetLevel(data.level());
    meta.HeadIconId = data.icon();
    meta.SetGoldCoin(data.coin());
    meta.NikeName = data.name();
    meta.Experience = data.exp();
    meta.SetExterior(PbCommon::E_Character, data.character_id());
    meta.SetExterior(PbCommon::E_Balloon, data.balloon_id());
    meta.SetExterior(PbCommon::E_Dash, data.dash_id());
    meta.SetExterior(PbCommon::E_Fly, data.fly_id());

    // An absent list is passed as null, which keeps it distinct from a list that was sent empty.
    // The other optional lists below follow the same pattern.
    ExteriorData().SetExteriorData(data.has_skin_list() ? &data.skin_list() : nullptr);
    ExteriorData().SetUnlockedExteriorData(data.has_unlock_skin_list() ? &data.unlock_skin_list() : nullptr);
    StatisticsData().FinishGreenerGuide = data.guide_end() != 0;
    CompetitionSeason().SetSeasonList(data.has_season_list() ? &data.season_list().season() : nullptr);
    ReminderData().SetReminderData(data.has_new_message_list() ? &data.new_message_list() : nullptr);
    // Runs last, once the season list and the reminder data of this answer are both in.
    ReminderData().RefreshSeasonRemind();
}

// Nothing to keep: the frames to be played arrive separately through OnSendFramesNtf.
void DataCenter::OnSendInputRsp(std::uint16_t, const MessagePtr&, const MessagePtr&) {}

void DataCenter::OnEndGameRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (result == 0)
        RaiseOnEndGame();
}

// The acknowledgement changes nothing; division, stars and coins are booked when OnNtfGameResult
// receives the outcome.
void DataCenter::OnSendGameResultRsp(std::uint16_t, const MessagePtr&, const MessagePtr&) {}

void DataCenter::OnRankInfoRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr& request)
{
    const auto* rsp = MessageAs<gateproto::RankInfoRsp>(response);
    // The category comes from the request: without it the list cannot be read.
    const auto* req = MessageAs<gateproto::RankInfoReq>(request);
    if (result != 0 || !rsp || !req)
        return;
    // Converted before the event, which has no arguments, so listeners can read the new list from
    // rankListData.
    rankListData().ConvertRanks(req->type(), rsp->ranks());
    RaiseOnGetRankInfo();
}

void DataCenter::OnLeaveRoomRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (result == 0)
        RaiseOnLeaveRoom();
}

void DataCenter::OnNewerGuideEndRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (result != 0)
        return;
    // Set locally at once, without waiting for the next player data answer, and before listeners
    // are told.
    StatisticsData().FinishGreenerGuide = true;
    OnGreenerGuideFinishRsp.Invoke();
}
