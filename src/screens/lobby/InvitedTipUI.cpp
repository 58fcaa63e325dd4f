/*
 * Queues invitations into a team and answers them for the player. AddInvition appends to
 * m_inviteInfos, and Reset then shows the front entry or hides the window when none is left. A
 * one-second timer, driven from OnUpdate, counts the entries down and ends in the same Reset, as
 * do refusing and dismissing. Replies go out through SendReply, where result 1 accepts and 0
 * refuses.
 */
#include "screens/lobby/InvitedTipUI.h"

#include "battle/timers/IntervalTimer.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_room_template.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "network/NetworkManager.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// The timer runs for as long as a DFloat of whole seconds can count.
constexpr std::int32_t kTimerSeconds = 2147483647;

} // namespace

// Looks up the division and head icon once on arrival, so that the redraw each second reads them
// from the entry; without a row, dCsv tests false and iconName stays empty.
InvitedTipUI::InviteInfo::InviteInfo(const gateproto::InviteFriendNotify& notify, int time)
    : name(notify.name()),
      gameType(notify.game_type()),
      inviteId(notify.inviter_id()),
      dCsv(CSV_b_division_temlate::FindData(static_cast<int>(notify.divison()))),
      count(time)
{
    if (auto icon = CSV_b_head_icon::FindData(static_cast<int>(notify.icon_id())))
        iconName = icon->Icon;
}

InvitedTipUI::InvitedTipUI() = default;
InvitedTipUI::~InvitedTipUI() = default;

void InvitedTipUI::OnAwake()
{
    if (AgreeBnt)
        AgreeBnt->OnClick().Add([this] { Agree(); }, this);
    if (RefuseBnt)
        RefuseBnt->OnClick().Add([this] { Refuse(); }, this);
    if (CloseBnt)
        CloseBnt->OnClick().Add([this] { Close(); }, this);
    m_timer = std::make_unique<IntervalTimer>(
        DFloat(kTimerSeconds), DFloat(1), [this] { RefrushInviteInfoCount(); }, nullptr);
}

void InvitedTipUI::OnUpdate()
{
    if (m_timer)
        m_timer->Tick(DFloat(Engine::Time::DeltaTime()));
}

// The timer's callback captures this, so the timer is dropped with the window.
void InvitedTipUI::OnDestroyed() { m_timer.reset(); }

void InvitedTipUI::AddInvition(const gateproto::InviteFriendNotify& notify)
{
    m_inviteInfos.emplace_back(notify, InvitedValidTime);
    Reset();
}

void InvitedTipUI::CloseUI() { HideWindow(); }

void InvitedTipUI::Reset()
{
    if (m_inviteInfos.empty())
        CloseUI();
    else
        SetTip(m_inviteInfos.front());
}

void InvitedTipUI::SetTip(const InviteInfo& info)
{
    std::array<std::int32_t, 4> digits{};
    // The last two of the four digits are the seconds: 15 left gives 1 and 5. The clamp to 0 keeps
    // a negative count from becoming a huge unsigned number.
    TimeFormater::FormatMinute(static_cast<std::uint32_t>(std::max(info.count, 0)), digits);
    for (std::size_t i = 0; i < CountTimeTxt.size() && i < 2; ++i)
        GUI_Tools::TextTool::SetText(CountTimeTxt[i].Get(), std::to_string(digits[2 + i]));

    GUI_Tools::TextTool::SetText(NameTxt.Get(), info.name);
    if (info.dCsv) {
        GUI_Tools::TextTool::SetText(DivisionTxt.Get(), info.dCsv->Name);
        GUI_Tools::IconTool::SetIconByAtlasName(DivisionImg.Get(), RankIconAtlas, info.dCsv->Icon);
    }
    GUI_Tools::IconTool::SetIconByAtlasName(Headericon.Get(), HeadIconAtlas, info.iconName);
    auto room = CSV_b_room_template::FindData(static_cast<int>(info.gameType));
    GUI_Tools::TextTool::SetText(ModeTxt.Get(), room ? room->Name : std::string());
}

void InvitedTipUI::RefrushInviteInfoCount()
{
    // Walking from the back lets an entry be erased without skipping another: erasing index 1 of
    // three moves index 2 down, and that one has already been counted.
    for (std::size_t i = m_inviteInfos.size(); i-- > 0;) {
        InviteInfo& info = m_inviteInfos[i];
        info.count -= 1;
        if (info.count <= 0)
            m_inviteInfos.erase(m_inviteInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Reset();
}

void InvitedTipUI::Agree()
{
    // The entry is copied before the window is hidden, so the reply does not depend on the queue
    // afterwards.
    std::optional<InviteInfo> first;
    if (!m_inviteInfos.empty())
        first = m_inviteInfos.front();
    CloseUI();
    if (first)
        SendReply(*first, 1);
}

void InvitedTipUI::Refuse()
{
    if (m_inviteInfos.empty()) {
        Reset();
        return;
    }
    // The reply reads the front entry by reference, so it has to be sent before the pop.
    SendReply(m_inviteInfos.front(), 0);
    m_inviteInfos.pop_front();
    Reset();
}

// Drops the shown invitation without sending a reply, unlike Refuse.
void InvitedTipUI::Close()
{
    if (!m_inviteInfos.empty())
        m_inviteInfos.pop_front();
    Reset();
}

void InvitedTipUI::SendReply(const InviteInfo& info, std::uint32_t result) const
{
    auto reply = std::make_shared<gateproto::InviteFriendReply>();
    reply->set_session_id(DataCenter::sessionId);
    reply->set_game_type(info.gameType);
    reply->set_inviter_id(info.inviteId);
    reply->set_result(result);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(reply), false);
}

void InvitedTipUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("AgreeBnt", AgreeBnt);
    needs.Field("RefuseBnt", RefuseBnt);
    needs.Field("CloseBnt", CloseBnt);
    needs.Field("NameTxt", NameTxt);
}
