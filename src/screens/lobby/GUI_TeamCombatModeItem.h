#pragma once

#include "data/config/CSV_b_room_template.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/GUI_ToggleItem.h"

// One card of the team combat window: a team room's picture, name and
// description, covered by a lock while the player's level is below the
// room's opening level.
class GUI_TeamCombatModeItem : public GUI_ToggleItem<GUI_TeamCombatModeItem> {
public:
    static constexpr const char* ModeAtlas = "Atlas_Mode_pic";
    static constexpr const char* UnlockTextId = "UnlockTeamCombat";

    Engine::Ref<Engine::Image> ModeIcon;
    Engine::Ref<Engine::Text> ModeName;
    Engine::Ref<Engine::Text> TypeName;
    Engine::Ref<Engine::GameObject> LockObject;
    Engine::Ref<Engine::Text> UnlockText;

    const CSV_b_room_template::RowPtr& CombatRoom() const { return _CombatRoom; }
    bool RoomLocked() const { return _RoomLocked; }

    // Shows the room at that position of the room table; a selection of the
    // card calls onSelected with it.
    void ShowModeItem(int id, OnToggleItemSelected onSelected);
    void RefreshItemInfo();
    void CheckLockState();

    void OnSelected() override;

private:
    CSV_b_room_template::RowPtr _CombatRoom;
    bool _RoomLocked = true;
};
