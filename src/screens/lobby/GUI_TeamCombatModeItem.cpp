/*
 * Fills a team room card from a row of the room table and works out its lock; the lock is kept in
 * _RoomLocked, which GUI_TeamCombatUI reads before it accepts a selection.
 */
#include "screens/lobby/GUI_TeamCombatModeItem.h"

#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "ui/GUI_Tools.h"

#include <cstdint>
#include <string>

void GUI_TeamCombatModeItem::ShowModeItem(int id, OnToggleItemSelected onSelected)
{
    InitToggleItem(std::move(onSelected), nullptr);
    _CombatRoom = CSV_b_room_template::GetData(id);
    RefreshItemInfo();
    CheckLockState();
}

void GUI_TeamCombatModeItem::RefreshItemInfo()
{
    if (!_CombatRoom)
        return;
    GUI_Tools::IconTool::SetIconByAtlasName(ModeIcon.Get(), ModeAtlas, _CombatRoom->Image);
    GUI_Tools::TextTool::SetText(ModeName.Get(), _CombatRoom->Name);
    GUI_Tools::TextTool::SetText(TypeName.Get(), _CombatRoom->RommDes);
}

void GUI_TeamCombatModeItem::CheckLockState()
{
    if (!_CombatRoom) {
        _RoomLocked = true;
        return;
    }
    const std::int64_t openLevel = _CombatRoom->OpenLevel;
    const std::int64_t level = DataCenter::MetaData().Level();
    // A negative opening level locks nobody out; otherwise the level must reach it: with an
    // opening level of 10, level 9 stays locked and level 10 opens the card.
    _RoomLocked = openLevel >= 0 && level < openLevel;
    TextLocalization::SetTextById(UnlockText.Get(), UnlockTextId, {std::to_string(_CombatRoom->OpenLevel)});
    if (Engine::GameObject* lock = LockObject.Get())
        lock->SetActive(_RoomLocked);
}

void GUI_TeamCombatModeItem::OnSelected() { GUI_ToggleItem<GUI_TeamCombatModeItem>::OnSelected(); }
