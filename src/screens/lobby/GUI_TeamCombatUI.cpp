/*
 * Fills a grid with one card for each team room and turns a selected card into a create-team
 * request. OnStart builds the card pool and hands the grid DisplayTeamCombatMode, then
 * ShowTeamCombatPage feeds it row positions. The chosen room travels on through the UI blackboard,
 * because the request is sent from static functions that do not need the window.
 */
#include "screens/lobby/GUI_TeamCombatUI.h"

#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_TeamCombatModeItem.h"
#include "screens/lobby/ModeGuideUI.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_WindowNeeds.h"

#include "gateproto/gateproto.pb.h"

void GUI_TeamCombatUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("GridLayoutHelper", GridLayoutHelper);
    needs.Field("ItemGroup", ItemGroup);
}

void GUI_TeamCombatUI::OnStart()
{
    auto proto = AssetManager::Load<Engine::Template>(ItemTemplate);
    if (!proto) {
        Engine::Debug::LogError("GUI_TeamCombatUI: no card template \"" + std::string(ItemTemplate) + "\"");
        return;
    }
    _CombatModeItemPool = std::make_unique<GUI_LogicObjectPool>(proto, 2, 1);
    // The pool and the scroll action have to be in place before the page is filled, since
    // DisplayTeamCombatMode gives up without a pool.
    if (GUI_GridLayoutGroupHelper* grid = GridLayoutHelper.Get())
        grid->SetScrollAction([this](GUI_ScrollItem* entry) { DisplayTeamCombatMode(entry); });
    ShowTeamCombatPage();
}

void GUI_TeamCombatUI::ShowTeamCombatPage()
{
    GUI_GridLayoutGroupHelper* grid = GridLayoutHelper.Get();
    if (grid == nullptr)
        return;
    const auto& rows = CSV_b_room_template::AllData();
    // The grid gets the row's position in the table, not its RoomID, and LogicIndex hands it back
    // to ShowModeItem: with team rooms at rows 0 and 2, the grid gets 0 and 2.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)]->RoomType == PbCommon::E_Room_Team)
            grid->FillItem(i);
    grid->FillItemEnd();
}

void GUI_TeamCombatUI::DisplayTeamCombatMode(GUI_ScrollItem* entry)
{
    if (entry == nullptr || !_CombatModeItemPool)
        return;
    auto* item = dynamic_cast<GUI_TeamCombatModeItem*>(_CombatModeItemPool->GetOneLogicComponent());
    if (item == nullptr)
        return;
    entry->SetTarget(item);
    item->ShowModeItem(entry->LogicIndex(),
                       [this](GUI_TeamCombatModeItem* selected) { OnTeamCombateItemSelected(selected); });
    item->RegistToGroup(ItemGroup.Get());
}

void GUI_TeamCombatUI::OnTeamCombateItemSelected(GUI_TeamCombatModeItem* item)
{
    if (item == nullptr || item->RoomLocked() || !item->CombatRoom())
        return;
    // The room id is stored first, as the guide's completion may run at once and PrepareMatching
    // reads it from the blackboard.
    DataCenter::UIBlackBoard().SetSelectedRoomId(item->CombatRoom()->RoomID);
    ModeGuideUI::CheckModeGuide(&GUI_TeamCombatUI::OnModeGuideUIClose);
    HideWindow();
}

void GUI_TeamCombatUI::PrepareMatching()
{
    auto request = std::make_shared<gateproto::CreateTeamReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_game_type(static_cast<std::uint32_t>(DataCenter::UIBlackBoard().SelectedRoomId()));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, false);
}

void GUI_TeamCombatUI::OnModeGuideUIClose() { PrepareMatching(); }
