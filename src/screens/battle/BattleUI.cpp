/*
 * Connects the battle's controls and displays with the local player, the roster and the gate
 * server. Direction buttons and keys go to the input handle of the player stored by SetOwnPlayer,
 * and are dropped once ClearOwnPlayer has run. The clock, the team bar, the result and the leave
 * arrive as events, subscribed in OnEnable and removed in OnDisable, both of which do nothing
 * until OnAwake has finished. The tutorial's tips are moved out of the window when it is first
 * shown, so the window keeps references to them and destroys them itself.
 */
#include "screens/battle/BattleUI.h"

#include "battle/Team.h"
#include "battle/input/InputHandle.h"
#include "battle/input/InputKeys.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "network/NetworkManager.h"
#include "shell/GameSceneManager.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "gateproto/gateproto.pb.h"

#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr int TeamRoomType = 2;

// Whole seconds of the clock: truncated, a negative (or not a number) value
// gives 0, and a value past the unsigned range stops at its top.
std::uint32_t WholeSeconds(float seconds)
{
    // Written as a negation because a comparison with NaN is false, so NaN ends here too.
    if (!(seconds > 0.0f))
        return 0;
    // 4294967296 is 2^32, which a float holds exactly; the cast below is undefined for values from
    // there on.
    if (seconds >= 4294967296.0f)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(seconds);
}

} // namespace

void BattleUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("UpBnt", UpBnt);
    needs.Field("DownBnt", DownBnt);
    needs.Field("LeftBnt", LeftBnt);
    needs.Field("RightBnt", RightBnt);
    needs.Field("MenuBnt", MenuBnt);
    needs.Field("broadcast", broadcast);
    needs.Field("TimeBG", TimeBG);
    needs.Field("TeamSlider", TeamSlider);
    for (const char* tip : GuideTips)
        needs.Child(tip);
}

bool BattleUI::InTeamRoom()
{
    const GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    // Tested before the room, so a team room still selected on the board does not count in the
    // tutorial.
    if (board.BattleMode == LevelMode::Guide)
        return false;
    const auto& room = board.SelectedRoomCSV();
    return room && room->RoomType == TeamRoomType;
}

void BattleUI::OnAwake()
{
    // Instance() answers with this window from here until OnDestroyed.
    _instance = Engine::Ref<BattleUI>(this);
    InitInputEvent();
    // The handler holds a Ref and tests it on the click, rather than keeping a bare pointer to the
    // window.
    const Engine::Ref<BattleUI> self(this);
    MenuBnt->OnClick().Add([self] {
        if (BattleUI* window = self.Get())
            window->MenuEvent();
    });
    setButtonPos(DataCenter::operationHabits() != 0 ? LeftHandle : RightHandle);
    // Set last: OnEnable and OnDisable test it, so nothing is subscribed before the window is
    // wired up.
    _awake = true;
}

void BattleUI::InitInputEvent()
{
    // One listener serves the four buttons; the type passed back with the change tells them apart.
    auto listener = [self = Engine::Ref<BattleUI>(this)](InputType type, ButtonState state) {
        if (BattleUI* window = self.Get())
            window->InputEvents(type, state);
    };
    UpBnt->init(InputType::Up, listener);
    DownBnt->init(InputType::Down, listener);
    RightBnt->init(InputType::Right, listener);
    LeftBnt->init(InputType::Left, listener);
}

void BattleUI::setButtonPos(const ButtonPos& layout)
{
    UpBnt->transform()->SetLocalPosition({layout.UpBntPos.x, layout.UpBntPos.y, 0.0f});
    DownBnt->transform()->SetLocalPosition({layout.DownBntPos.x, layout.DownBntPos.y, 0.0f});
    LeftBnt->transform()->SetLocalPosition({layout.LeftBntPos.x, layout.LeftBntPos.y, 0.0f});
    RightBnt->transform()->SetLocalPosition({layout.RightBntPos.x, layout.RightBntPos.y, 0.0f});
}

void BattleUI::OnStart()
{
    const bool team = InTeamRoom();
    TeamSlider->gameObject()->SetActive(team);
    broadcast->gameObject()->SetActive(team);
}

void BattleUI::HandOverGuideTips()
{
    // Tips already handed over are not looked for again. If the root was missing, the list is
    // still empty and the next PreShowWindow tries once more.
    if (!_guideTips.empty())
        return;
    GUI_Root* root = GUI_Root::Instance();
    Engine::GameObject* rootObject = root != nullptr ? root->GUIRootObject() : nullptr;
    if (rootObject == nullptr)
        return;
    for (const char* name : GuideTips) {
        Engine::Transform* tip = transform()->Find(name);
        if (tip == nullptr)
            continue;
        tip->SetParent(rootObject->transform(), false);
        // The tip is no longer below this window, so this reference is what OnDestroyed has left
        // to find it by.
        _guideTips.emplace_back(tip->gameObject());
    }
}

void BattleUI::PreShowWindow()
{
    HandOverGuideTips();
    if (DataCenter::UIBlackBoard().BattleMode == LevelMode::Guide)
        if (Engine::GameObject* clock = TimeBG.Get())
            clock->SetActive(false);
}

// The handler is null while no local player is set, and is passed on as it is.
void BattleUI::OnUpdate() { InputKeys::SendChanges(handler()); }

void BattleUI::OnDestroyed()
{
    // The tips hang below the window root by now and would outlive this window if they were not
    // destroyed here.
    for (const Engine::Ref<Engine::GameObject>& tip : _guideTips)
        if (tip)
            Engine::Destroy(tip);
    _guideTips.clear();
    // Clears the entry just when it is still this window, so that a newer battle screen which has
    // registered itself keeps its place.
    if (_instance.Get() == this)
        _instance = nullptr;
}

void BattleUI::OnEnable()
{
    if (!_awake)
        return;
    // The second argument names the owner, which is the key OnDisable removes the handler by.
    DataCenter::OnDivisionChange.Add([this](const DivisionChangeInfo& info) { OnDivisionChange(info); }, this);
    DataCenter::OnLeaveRoom.Add([this] { OnLeaveRoom(); }, this);
    Messenger::AddListener(MessengerType::BattleRemainTimeChange, this, &BattleUI::OnRemainTimeChange);
    if (PlayerManager* roster = PlayerManager::Instance()) {
        roster->OnSortTeamListChange.Add([this] { OnTeamScoreChange(); }, this);
        roster->OnTeamInitializeFinish.Add([this] { OnTeamInitFinish(); }, this);
        // Remembers that a roster was there to subscribe to, as there may be none when the window
        // is enabled.
        _subscribedToRoster = true;
    }
}

void BattleUI::OnDisable()
{
    if (!_awake)
        return;
    DataCenter::OnDivisionChange.RemoveOwner(this);
    DataCenter::OnLeaveRoom.RemoveOwner(this);
    Messenger::RemoveListener(MessengerType::BattleRemainTimeChange, this, &BattleUI::OnRemainTimeChange);
    // The roster may have gone since OnEnable, so it is asked for again before its events are
    // touched.
    if (_subscribedToRoster)
        if (PlayerManager* roster = PlayerManager::Instance()) {
            roster->OnSortTeamListChange.RemoveOwner(this);
            roster->OnTeamInitializeFinish.RemoveOwner(this);
        }
    _subscribedToRoster = false;
}

// ---- the local player

InputHandle* BattleUI::handler() const
{
    Player* player = _ownPlayer.Get();
    return player != nullptr ? player->comRef.inputHandle.get() : nullptr;
}

void BattleUI::SetLocationHint(bool enable)
{
    if (LocationHint* hint = locationHint.Get())
        hint->SetEnable(enable);
}

void BattleUI::SetOwnPlayer(Player& player)
{
    // From here on handler() finds this player's input handle, so buttons and keys take effect.
    _ownPlayer = Engine::Ref<Player>(&player);
    SetLocationHint(true);
    if (InTeamRoom()) {
        broadcast->gameObject()->SetActive(true);
        // This runs at each reset of the local player, a revival included. The panel accepts the
        // first init and ignores later ones, so the listener is not added twice.
        broadcast->init([self = Engine::Ref<BattleUI>(this)](InputType code, ButtonState state) {
            if (BattleUI* window = self.Get())
                window->BroadcastEvents(code, state);
        });
    }
}

void BattleUI::ClearOwnPlayer(Player&)
{
    // Without a player handler() gives null, and presses are dropped until the next SetOwnPlayer.
    _ownPlayer = nullptr;
    SetLocationHint(false);
    broadcast->gameObject()->SetActive(false);
}

void BattleUI::HandleMessage(Player& sender, InputType code)
{
    if (BroadcastMsgUI* panel = broadcast.Get())
        panel->HandleMessage(sender, code);
}

void BattleUI::InputEvents(InputType type, ButtonState state)
{
    if (InputHandle* input = handler())
        input->SendInput(type, state);
}

void BattleUI::BroadcastEvents(InputType code, ButtonState)
{
    // The code goes out as its plain number, and the button state is not used.
    if (InputHandle* input = handler())
        input->SendInputNoFormat(static_cast<int>(code));
}

// ---- the menu and the leave

void BattleUI::MenuEvent()
{
    // Asks to leave and nothing more: the window stays open and the battle goes on until
    // OnLeaveRoom is called.
    auto request = std::make_shared<gateproto::LeaveRoomReq>();
    request->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, false);
}

void BattleUI::OnLeaveRoom()
{
    // Already hidden in this walk (the revive window left first), or the
    // revive window is there to handle it.
    if (gameObject()->IsDestroyScheduled() || GUI_Manager::Instance()->FindWindowWithName(ReviveWindow, false))
        return;
    HideWindow();
    GameSceneManager::LoadScene(SceneId::Main);
}

// ---- the clock

void BattleUI::OnRemainTimeChange(float remainingSeconds)
{
    // The flag makes this a single switch: the first time below the limit enables the animators,
    // and later changes skip the loop. A time equal to the limit does not start the warning yet.
    if (remainingSeconds < static_cast<float>(DefaultConfig::GetInt("RemainTimeWarning")) && !showTimeWarning) {
        showTimeWarning = true;
        for (const Engine::Ref<Engine::Animator>& animator : TipAnimator)
            if (Engine::Animator* warning = animator.Get())
                warning->SetEnabled(true);
    }
    // 125.9 seconds are cut to 125, which is 2 minutes and 5 seconds, so the four texts read 0, 2,
    // 0 and 5.
    TimeFormater::FormatMinute(WholeSeconds(remainingSeconds), std::span<std::int32_t>(curTip));
    // Stops at the shorter of the two lists, so a template with fewer than four texts shows the
    // leading digits.
    for (std::size_t i = 0; i < TipTxt.size() && i < curTip.size(); ++i)
        GUI_Tools::TextTool::SetText(TipTxt[i].Get(), Constants::NumericConst.at(static_cast<std::size_t>(curTip[i])));
}

// ---- the result

void BattleUI::OnDivisionChange(const DivisionChangeInfo& info)
{
    // The window must be shown first, because Init is called on the object this returns. The call
    // goes by name through the class registry, so this code does not depend on the result window's
    // type.
    GUI_Window* result = GUI_Manager::Instance()->ShowWindowWithName(ResultWindow, false);
    if (result == nullptr)
        return; // logged by the window manager
    if (!Engine::ClassRegistry::CallMethod(*result, "Init", info))
        Engine::Debug::LogError(std::string("BattleUI: the window ") + ResultWindow + " has no method Init");
}

// ---- the team bar

std::shared_ptr<const Engine::Sprite> BattleUI::GetTeamTex(TeamColor color) const
{
    // The colour's value doubles as the index into TeamSliderTex, so the order of that list must
    // follow the enum. Other colours, and a list that is too short, give no sprite.
    const std::size_t index = static_cast<std::size_t>(color);
    if (color != TeamColor::Red && color != TeamColor::Blue && color != TeamColor::Yellow)
        return nullptr;
    return index < TeamSliderTex.size() ? TeamSliderTex[index] : nullptr;
}

void BattleUI::OnTeamInitFinish()
{
    PlayerManager* roster = PlayerManager::Instance();
    GUI_MultipleStageSlider* bar = TeamSlider.Get();
    if (roster == nullptr || bar == nullptr)
        return;
    // The bar has three stages; a place without a team gets a null sprite here and a score of 0 in
    // OnTeamScoreChange.
    const std::vector<Team*>& teams = roster->GetUITeamList();
    auto tex = [&](std::size_t i) { return i < teams.size() && teams[i] ? GetTeamTex(teams[i]->teamColor) : nullptr; };
    bar->SetStageSprite(tex(0), tex(1), tex(2));
    // Fills in the scores at once, without waiting for the next change of the team order.
    OnTeamScoreChange();
}

void BattleUI::OnTeamScoreChange()
{
    PlayerManager* roster = PlayerManager::Instance();
    GUI_MultipleStageSlider* bar = TeamSlider.Get();
    if (roster == nullptr || bar == nullptr)
        return;
    const std::vector<Team*>& teams = roster->GetUITeamList();
    auto score = [&](std::size_t i) { return i < teams.size() && teams[i] ? teams[i]->score : 0; };
    // The total handed over is the sum of the three, so scores of 30, 20 and 10 go in as parts of
    // 60. Both methods read the same team list, which keeps a team's colour and score on the same
    // stage.
    const int s0 = score(0), s1 = score(1), s2 = score(2);
    bar->SetStageData(ESliderStage::Trible, s0 + s1 + s2, s0, s1, s2, true);
}
