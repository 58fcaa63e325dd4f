/*
 * Shows the player how a life ended and turns the two choices, revive or leave, into requests to
 * the server. SetInfo fills the texts when called, while the clock is rewritten on each
 * remaining-time message heard between OnEnable and OnDisable. Reviving hides the window as soon
 * as the request is sent. Leaving only sends a request, and the window goes away later, when the
 * leave-room event reaches Leave.
 */
#include "screens/battle/ResurrectionUI.h"

#include "battle/input/InputType.h"
#include "battle/player/Player.h"
#include "core/Messenger.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/Constants.h"
#include "data/config/TextLocalization.h"
#include "engine/Text.h"
#include "network/NetworkManager.h"
#include "shell/GameSceneManager.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace {

// The room task of crown rooms: their value is a count of crowns.
constexpr int kCrownTask = 2;

void SetValue(const UITitleAndText& field, const std::string& value)
{
    GUI_Tools::TextTool::SetText(field.text.Get(), value);
}

} // namespace

void ResurrectionUI::SetInfo(Player& owner, Player* killer)
{
    // The null test comes first, so the nickname is read only from a real killer other than the
    // owner.
    if (killer == nullptr || killer == &owner)
        TextLocalization::SetTextById(KillInformation.Get(), "KillByEnv", {});
    else
        TextLocalization::SetTextById(KillInformation.Get(), "BeKilledByOther", {killer->nickname()});

    const CSV_b_room_template::RowPtr& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    // With no room row selected the label falls back to "Score".
    const bool crowns = room && room->RoomTask == kCrownTask;
    TextLocalization::SetTextById(scoreLabel.Get(), crowns ? "Star" : "Score", {});

    SetValue(CurrentScore, std::to_string(owner.lifeShowValue()));
    SetValue(CurrentBreak, std::to_string(owner.lifeBreakCount));
    // The raw time keeps its fraction in the low 16 bits, so the shift leaves whole seconds:
    // 229376, which is 3.5 times 65536, shows as "3s".
    SetValue(AliveTime, std::to_string(owner.lifeAliveTime.GetRaw() >> 16) + "s");
}

void ResurrectionUI::OnEnable()
{
    GUI_Window::OnEnable();
    // A second enable without a disable between would register the handlers twice, and one message
    // would then run its handler twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    DataCenter::OnLeaveRoom.Add([this] { OnLeaveRoom(); }, this);
    Messenger::AddListener(MessengerType::BattleEnd, this, &ResurrectionUI::OnBattleEnd);
    Messenger::AddListener(MessengerType::BattleRemainTimeChange, this, &ResurrectionUI::OnRemainTimeChange);
    Messenger::AddListener(MessengerType::BattleReachPassed, this, &ResurrectionUI::OnReachPassed);
}

void ResurrectionUI::OnDisable()
{
    if (subscribed_) {
        subscribed_ = false;
        DataCenter::OnLeaveRoom.RemoveOwner(this);
        Messenger::RemoveListener(MessengerType::BattleEnd, this, &ResurrectionUI::OnBattleEnd);
        Messenger::RemoveListener(MessengerType::BattleRemainTimeChange, this, &ResurrectionUI::OnRemainTimeChange);
        Messenger::RemoveListener(MessengerType::BattleReachPassed, this, &ResurrectionUI::OnReachPassed);
    }
    GUI_Window::OnDisable();
}

void ResurrectionUI::OnRemainTimeChange(float remaining)
{
    // Parts of a second are cut off and a value not above zero becomes 0, so 59.9 gives 59 and the
    // cast to unsigned never sees a negative number.
    const auto seconds = remaining > 0.0f ? static_cast<std::uint32_t>(remaining) : 0u;
    std::array<std::int32_t, ClockDigits> digits{};
    TimeFormater::FormatMinute(seconds, std::span<std::int32_t>(digits));
    for (std::size_t i = 0; i < ClockDigits; ++i) {
        curTip[i] = digits[i];
        // curTip takes all four digits even when the template supplies fewer texts; the digits
        // left over are just not drawn.
        if (i < RemainingTime.size())
            GUI_Tools::TextTool::SetText(RemainingTime[i].Get(),
                                         Constants::NumericConst[static_cast<std::size_t>(digits[i])]);
    }
}

void ResurrectionUI::Continue()
{
    auto request = std::make_shared<gateproto::SendInputReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_input(static_cast<std::uint32_t>(InputType::Revive));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
    HideWindow();
}

// Takes the same path as the revive button: the request goes out and the window hides.
void ResurrectionUI::OnReachPassed() { Continue(); }

void ResurrectionUI::OnBattleEnd() { HideWindow(); }

void ResurrectionUI::Close()
{
    auto request = std::make_shared<gateproto::LeaveRoomReq>();
    request->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
}

void ResurrectionUI::OnLeaveRoom() { Leave(); }

void ResurrectionUI::Leave()
{
    HideWindow();
    GUI_Manager::Instance()->HideWindowWithName(BattleWindowName);
    GameSceneManager::LoadScene(SceneId::Main);
}

void ResurrectionUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("KillInformation", KillInformation);
    needs.Field("CurrentScore.text", CurrentScore.text);
    needs.Field("CurrentBreak.text", CurrentBreak.text);
    needs.Field("AliveTime.text", AliveTime.text);
}
