/*
 * Counts news per kind and tells listeners when a count is set. Server lists, single notices and
 * the locally computed season award all go through SetReminderData, which runs the callbacks of
 * that kind first and then the general event. Units are created on demand, so listeners can
 * register before any count has arrived.
 */
#include "data/PlayerReminderData.h"

#include "data/DataCenter.h"
#include "data/config/CSV_b_season_template.h"

#include "gateproto/gateproto.pb.h"
#include "quorveldb/quorveldb.pb.h"

void PlayerReminderData::ReminderUnit::SetCount(std::uint32_t count)
{
    _ReminderCount = count;
    _ReminderAction.Invoke(_ReminderType, count);
}

PlayerReminderData::ReminderUnit& PlayerReminderData::GetReminderUnit(PbCommon::ENewMessageType type)
{
    // The first argument is the key, the second builds the unit; an existing unit keeps its count
    // and callbacks. Map nodes do not move, so the returned reference stays valid as other kinds
    // are added.
    return _ReminderDic.try_emplace(type, type).first->second;
}

void PlayerReminderData::SetReminderData(PbCommon::ENewMessageType type, std::uint32_t count)
{
    GetReminderUnit(type).SetCount(count);
    OnReminderDataChange.Invoke(type, count);
}

void PlayerReminderData::SetReminderData(const quorveldb::NewMessageList* list)
{
    if (!list)
        return;
    for (const quorveldb::NewMessage& message : list->new_message())
        SetReminderData(static_cast<PbCommon::ENewMessageType>(message.type()), message.num());
}

// Asking about an unknown kind creates its unit with count 0, which is why this is not const.
bool PlayerReminderData::Remind(PbCommon::ENewMessageType type) { return GetReminderUnit(type)._ReminderCount != 0; }

void PlayerReminderData::RefreshSeasonRemind()
{
    std::uint32_t count = 0;
    if (const quorveldb::Season* season = DataCenter::CompetitionSeason().CurrentSeason()) {
        auto row = CSV_b_season_template::FindData(static_cast<int>(season->season_id()));
        // With an award division of 10 and the award undrawn, division 10 or 12 gives 1 and
        // division 9 gives 0.
        if (row && !season->best_drawn() && DataCenter::divisionData().csvId >= row->DivisionID)
            count = 1;
    }
    // Set even when 0, which clears a dot left from an earlier call, for example once the award is
    // drawn.
    SetReminderData(PbCommon::E_Season_Award, count);
}

PlayerReminderData::ReminderCallback::Token PlayerReminderData::RegistReminderAction(PbCommon::ENewMessageType type,
                                                                                     ReminderCallback::Handler action)
{
    return GetReminderUnit(type)._ReminderAction.Add(std::move(action));
}

void PlayerReminderData::UnRegistReminderAction(PbCommon::ENewMessageType type, ReminderCallback::Token token)
{
    GetReminderUnit(type)._ReminderAction.Remove(token);
}

void PlayerReminderData::OnNewMessageNum(std::uint16_t result, const Network::MessagePtr& response,
                                         const Network::MessagePtr&)
{
    const auto* ntf = Network::MessageAs<gateproto::NtfNewMessageNum>(response);
    if (result != 0 || !ntf)
        return;
    SetReminderData(static_cast<PbCommon::ENewMessageType>(ntf->type()), ntf->num());
}
