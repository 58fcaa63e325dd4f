/*
 * Lets the player pick a name and a head icon and sends them to the server as two separate
 * requests. _RequestCount holds how many answers are still due, and changeRefused_ whether one was
 * turned down. Each success goes through TryBackToMainUI, which acts only when the count is zero
 * and nothing was refused. Outside the guide it then hides the window; during the guide it sends a
 * third request, whose answer loads the main scene. A refused change leaves the window open for
 * another confirmation.
 */
#include "screens/lobby/GUI_EditPlayerInfoUI.h"

#include "screens/lobby/GUI_HeadIconItem.h"
#include "screens/lobby/WaitingUI.h"

#include "assets/AssetManager.h"
#include "core/MessageBoxType.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_c_random_name.h"
#include "data/config/Constants.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "shell/GameSceneManager.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_WindowNeeds.h"
#include "ui/UIHelper.h"

#include "engine/Debug.h"
#include "engine/Template.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr const char* kNonHeadIcon = "NonHeadIcon";
constexpr int kPoolSize = 10;
constexpr int kPoolStep = 2;
} // namespace

// A configured limit of zero or less falls back to the default, so names are not cut to nothing.
int GUI_EditPlayerInfoUI::NameMaxNum() { return Constants::NameMaxNum > 0 ? Constants::NameMaxNum : DefaultNameMaxNum; }

void GUI_EditPlayerInfoUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("GridLayoutHelper", GridLayoutHelper);
    needs.Field("ItemToggleGroup", ItemToggleGroup);
    needs.Field("NikeName", NikeName);
    needs.Field("CloseButton", CloseButton);
}

void GUI_EditPlayerInfoUI::OnStart()
{
    // Without the pool DisplayHeadIconItem returns early, so the grid has slots but no icons.
    if (auto proto = AssetManager::Load<Engine::Template>(HeadIconItemPath))
        _HeadIconItemPool = std::make_unique<GUI_LogicObjectPool>(proto, kPoolSize, kPoolStep);
    else
        Engine::Debug::LogError(std::string(WindowName) + ": no template \"" + HeadIconItemPath + "\"");
    if (GUI_GridLayoutGroupHelper* grid = GridLayoutHelper.Get()) {
        Engine::Ref<GUI_EditPlayerInfoUI> self(this);
        grid->SetScrollAction([self](GUI_ScrollItem* slot) {
            if (GUI_EditPlayerInfoUI* window = self.Get())
                window->DisplayHeadIconItem(slot);
        });
        grid->Clear();
        int index = 0;
        // Slots are numbered without gaps while each is anchored to its icon's id: rows 0, 5 and 9
        // give slot 0 with id 5 and slot 1 with id 9. DisplayHeadIconItem later reads that id back
        // through LogicIndex.
        for (const auto& row : CSV_b_head_icon::AllData()) {
            if (row->id == 0)
                continue;
            grid->FillItem(index);
            if (GUI_ScrollItem* slot = grid->GetAtIndex(index))
                slot->AnchorLogic(row->id);
            ++index;
        }
        grid->FillItemEnd();
    }

    if (Engine::InputField* field = NikeName.Get()) {
        const std::string& current = DataCenter::MetaData().NikeName;
        // In the guide the field starts blank, and a blank name cannot be confirmed, so the player
        // has to type or roll one. Elsewhere a player without a name gets a random one.
        if (_GuidingNewbe)
            field->SetText("");
        else if (current.empty())
            OnRandomNameClicked();
        else
            field->SetText(current);
    }
}

void GUI_EditPlayerInfoUI::OnDestroyed()
{
    if (_HeadIconItemPool)
        _HeadIconItemPool->ClearPool();
}

void GUI_EditPlayerInfoUI::OnEnable()
{
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeNikeName.Add([this] { OnChangePlayerNikeNameRsp(); }, this);
    meta.OnChangeIcon.Add([this] { OnChangePlayerHeadIconRsp(); }, this);
    DataCenter::OnGreenerGuideFinishRsp.Add([this] { GuideBackToMainCity(); }, this);
    // These two events are not limited to this window's requests, so their handlers pick out the
    // commands it sends.
    Network::NetworkManager::OnProtocolResultError.Add(
        [this](std::uint32_t command, std::uint16_t result) { OnProtocolResultError(command, result); }, this);
    Network::NetworkManager::OnSendProtocolError.Add(
        [this](const std::vector<std::uint32_t>& commands) { OnSendProtocolError(commands); }, this);
    if (Engine::InputField* field = NikeName.Get())
        field->OnValueChanged().Add([this](const std::string& text) { OnNameInputChange(text); }, this);
}

void GUI_EditPlayerInfoUI::OnDisable()
{
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeNikeName.RemoveOwner(this);
    meta.OnChangeIcon.RemoveOwner(this);
    DataCenter::OnGreenerGuideFinishRsp.RemoveOwner(this);
    Network::NetworkManager::OnProtocolResultError.RemoveOwner(this);
    Network::NetworkManager::OnSendProtocolError.RemoveOwner(this);
    if (Engine::InputField* field = NikeName.Get())
        field->OnValueChanged().RemoveOwner(this);
}

void GUI_EditPlayerInfoUI::OnRandomNameClicked()
{
    if (Engine::InputField* field = NikeName.Get())
        field->SetText(UIHelper::LimitCharacter(CSV_c_random_name::GetRandomName(), NameMaxNum()));
}

void GUI_EditPlayerInfoUI::OnNameInputChange(const std::string& text)
{
    Engine::InputField* field = NikeName.Get();
    if (field == nullptr)
        return;
    std::string limited = UIHelper::LimitCharacter(text, NameMaxNum());
    // Writing back without notifying keeps the correction from calling this handler again.
    if (limited != text)
        field->SetTextWithoutNotify(limited);
}

void GUI_EditPlayerInfoUI::OnConfirmPlayerInfo()
{
    GUI_HeadIconItem* icon = _CurrentHeadIcon.Get();
    // Both checks run before anything is sent, so a missing icon or an empty name cannot leave one
    // change sent without the other.
    if (icon == nullptr) {
        GUI_MessageManager::Instance()->ShowMessage(TextLocalization::GetLocalizationText(kNonHeadIcon),
                                                    MessageBoxType::Confirm);
        return;
    }
    const std::string name = NikeName ? NikeName->GetText() : std::string();
    if (name.empty()) {
        GUI_MessageManager::Instance()->ShowMessage(TextLocalization::GetLocalizationText(TextId::NicknameEmpty),
                                                    MessageBoxType::Confirm);
        return;
    }

    // Starting from zero drops what an earlier confirmation left behind, for example requests that
    // got no answer and so never lowered the count.
    _RequestCount = 0;
    changeRefused_ = false;

    // Each request raises the count and the waiting overlay by one, and each answer lowers both:
    // with two successes the count runs 2, 1, 0, and the second one closes the window or ends the
    // guide.
    ++_RequestCount;
    auto nameReq = std::make_shared<gateproto::ChangeGameNameReq>();
    nameReq->set_session_id(DataCenter::sessionId);
    nameReq->set_game_name(name);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, nameReq, true);
    WaitingUI::Add();

    ++_RequestCount;
    auto iconReq = std::make_shared<gateproto::ChangeIconReq>();
    iconReq->set_session_id(DataCenter::sessionId);
    iconReq->set_icon_id(static_cast<std::uint32_t>(icon->IconId()));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, iconReq, true);
    WaitingUI::Add();
}

// Puts the window in guide mode, where escape and the close button are switched off and confirming
// is the way on.
void GUI_EditPlayerInfoUI::SetGuidingTag()
{
    _GuidingNewbe = true;
    CloseOnEscape = false;
    if (Engine::GameObject* close = CloseButton.Get())
        close->SetActive(false);
}

void GUI_EditPlayerInfoUI::DisplayHeadIconItem(GUI_ScrollItem* scrollItem)
{
    if (scrollItem == nullptr || !_HeadIconItemPool)
        return;
    auto* item = dynamic_cast<GUI_HeadIconItem*>(_HeadIconItemPool->GetOneLogicComponent());
    if (item == nullptr)
        return;
    const int iconId = scrollItem->LogicIndex();
    // The callbacks and the group are set before Select below, so selecting the player's current
    // icon can reach OnHeadIconSelected and fill _CurrentHeadIcon without a tap.
    ShowHeadIconItem(item, iconId);
    item->RegistToGroup(ItemToggleGroup.Get());
    scrollItem->SetTarget(item);
    if (static_cast<std::uint32_t>(iconId) == DataCenter::MetaData().HeadIconId)
        item->Select();
}

void GUI_EditPlayerInfoUI::ShowHeadIconItem(GUI_HeadIconItem* item, int iconId)
{
    // The icons are pooled objects at the scene root: their callbacks hold a
    // handle to this window, which may be gone before them.
    Engine::Ref<GUI_EditPlayerInfoUI> self(this);
    item->InitToggleItem(
        [self](GUI_HeadIconItem* selected) {
            if (GUI_EditPlayerInfoUI* window = self.Get())
                window->OnHeadIconSelected(selected);
        },
        [self](GUI_HeadIconItem* deselected) {
            if (GUI_EditPlayerInfoUI* window = self.Get())
                window->OnHeadIconDeSelected(deselected);
        });
    item->SetIconId(iconId);
}

void GUI_EditPlayerInfoUI::OnHeadIconSelected(GUI_HeadIconItem* item) { _CurrentHeadIcon = item; }

// The last selected icon stays in _CurrentHeadIcon until another selection replaces it.
void GUI_EditPlayerInfoUI::OnHeadIconDeSelected(GUI_HeadIconItem*) {}

void GUI_EditPlayerInfoUI::OnChangePlayerNikeNameRsp()
{
    --_RequestCount;
    WaitingUI::Remove();
    TryBackToMainUI();
}

void GUI_EditPlayerInfoUI::OnChangePlayerHeadIconRsp()
{
    --_RequestCount;
    WaitingUI::Remove();
    TryBackToMainUI();
}

void GUI_EditPlayerInfoUI::TryBackToMainUI()
{
    // A refusal keeps the window open even when the other change succeeds: the count reaches 0,
    // but changeRefused_ stops here until the next confirmation clears it.
    if (_RequestCount != 0 || changeRefused_)
        return;
    if (!_GuidingNewbe) {
        HideWindow();
        return;
    }
    // The guide tag is dropped while the end request is out; endRequestSent_ records that, so
    // OnGuideEndLost can set the tag again.
    _GuidingNewbe = false;
    endRequestSent_ = true;
    auto endReq = std::make_shared<gateproto::NewerGuideEndReq>();
    endReq->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, endReq, true);
}

void GUI_EditPlayerInfoUI::GuideBackToMainCity()
{
    endRequestSent_ = false;
    GameSceneManager::LoadScene(SceneId::Main);
}

void GUI_EditPlayerInfoUI::OnProtocolResultError(std::uint32_t command, std::uint16_t)
{
    switch (command) {
    case gateproto::CMD_CHANGE_GAME_NAME_RSP:
    case gateproto::CMD_CHANGE_ICON_RSP: OnChangeRefused(); break;
    case gateproto::CMD_NEWER_GUIDE_END_RSP:
        // The network layer shows the error; the next confirmation tries again.
        OnGuideEndLost();
        break;
    default: break;
    }
}

void GUI_EditPlayerInfoUI::OnSendProtocolError(const std::vector<std::uint32_t>& commands)
{
    // Requests that never got an answer: the network layer has lowered every
    // overlay and shown its tip; the next confirmation starts afresh.
    if (std::find(commands.begin(), commands.end(), gateproto::CMD_NEWER_GUIDE_END_REQ) != commands.end())
        OnGuideEndLost();
}

// Puts the guide tag back after a failed end request, so the next successful confirmation sends it
// again instead of just hiding the window. With no end request pending it does nothing, which
// keeps a window outside the guide from entering it.
void GUI_EditPlayerInfoUI::OnGuideEndLost()
{
    if (!endRequestSent_)
        return;
    endRequestSent_ = false;
    _GuidingNewbe = true;
}

void GUI_EditPlayerInfoUI::OnChangeRefused()
{
    // With no answer due, a refusal would take the count below zero and remove a waiting overlay
    // that this window has not raised.
    if (_RequestCount <= 0)
        return;
    --_RequestCount;
    changeRefused_ = true;
    WaitingUI::Remove();
}
