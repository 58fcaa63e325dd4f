/*
 * Sets up the quick-chat buttons for the local player's team and shows incoming messages in a
 * bubble. A press goes from a button to the listener given to init, while a received message comes
 * in through HandleMessage, which filters it and passes it to ShowMessage. The flag _isMsgShowing
 * holds further messages off until the timer, ticked in Update, calls HideMessage.
 */
#include "screens/battle/BroadcastMsgUI.h"

#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/config/CSV_c_battle_broadcast.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "screens/battle/BattleUIBdButton.h"
#include "ui/GUI_Tools.h"
#include "ui/UIHelper.h"

#include <utility>

namespace {

// A player without a team counts as team 0, so two players without a team pass the team test in
// HandleMessage.
int TeamIdOf(const Player& player) { return player.team != nullptr ? player.team->GetTeamId() : 0; }

Player* LocalPlayer()
{
    PlayerManager* roster = PlayerManager::Instance();
    return roster != nullptr ? roster->localPlayer : nullptr;
}

} // namespace

void BroadcastMsgUI::Awake()
{
    Setm_isMsgShowing(false);
    // Created stopped, with no length; ShowMessage resets it with msgShowTime.
    m_timer = std::make_shared<Timer>(DFloat(0), [self = Engine::Ref<BroadcastMsgUI>(this)] {
        if (BroadcastMsgUI* panel = self.Get())
            panel->HideMessage();
    });
    m_timer->Stop();
}

void BroadcastMsgUI::Update()
{
    if (m_timer)
        m_timer->Tick(DFloat(Engine::Time::DeltaTime()));
}

void BroadcastMsgUI::Setm_isMsgShowing(bool value)
{
    if (Engine::GameObject* bubble = msgObj.Get())
        bubble->SetActive(value);
    _isMsgShowing = value;
}

void BroadcastMsgUI::init(std::function<void(InputType, ButtonState)> listener)
{
    // The battle screen calls this again after a revival. Going on would add the listener to the
    // buttons a second time, and one click would then report twice.
    if (m_inInited)
        return;
    m_inInited = true;
    Player* local = LocalPlayer();
    // Without a team no button is hidden (the table's values are 1 to 3).
    const int seenBy = local != nullptr && local->team != nullptr ? static_cast<int>(local->team->teamColor) + 1 : 0;
    for (BattleUIBdButton* button : gameObject()->GetComponentsInChildren<BattleUIBdButton>(false)) {
        auto row = CSV_c_battle_broadcast::FindData(static_cast<int>(button->broadcastId));
        // A button whose code has no row keeps its state and gets no listener, so its click
        // reaches nobody through this panel.
        if (!row)
            continue;
        // The column counts colours from 1: a player whose teamColor is 0 has seenBy 1, and a row
        // holding 1 hides the button from that player.
        button->gameObject()->SetActive(row->TeamContsee != seenBy);
        button->init(listener, bntCdtime);
    }
}

void BroadcastMsgUI::HandleMessage(Player& sender, InputType code)
{
    if (_isMsgShowing)
        return;
    Player* local = LocalPlayer();
    if (local == nullptr)
        return;
    auto row = CSV_c_battle_broadcast::FindData(static_cast<int>(code));
    if (!row)
        return;
    // MsgType 0 is for the sender's team; other types pass whatever the team.
    if (row->MsgType == 0 && TeamIdOf(sender) != TeamIdOf(*local))
        return;
    ShowMessage(row->MsgIcon, sender.nickname() + ":" + row->Content);
}

void BroadcastMsgUI::ShowMessage(const std::string& icon, const std::string& text)
{
    Setm_isMsgShowing(true);
    if (m_timer)
        m_timer->Reset(DFloat(msgShowTime));
    if (Engine::Text* label = msgTxt.Get()) {
        if (auto* rect = label->gameObject()->GetComponent<Engine::RectTransform>()) {
            // Measured from the new text, which the label does not hold yet. With the label at x
            // 60 and a width of 100, the bubble becomes 60 + 100 + 20 = 180 wide.
            const float width = static_cast<float>(UIHelper::GetTextLength(label, text));
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
            // The bubble holds the text where it starts, and a margin after it.
            if (auto* bubble = msgObj ? msgObj->GetComponent<Engine::RectTransform>() : nullptr)
                bubble->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                  rect->AnchoredPosition().x + width + BubbleMargin);
        }
    }
    GUI_Tools::IconTool::SetIconByAtlasName(msgIconImg.Get(), IconAtlas, icon);
    GUI_Tools::TextTool::SetText(msgTxt.Get(), text);
}

void BroadcastMsgUI::HideMessage()
{
    Setm_isMsgShowing(false);
    CancelInvoke();
}
