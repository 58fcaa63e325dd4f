#pragma once

#include "engine/Ref.h"
#include "engine/ToggleGroup.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_Window.h"

#include <memory>

class GUI_ScrollItem;
class GUI_TeamCombatModeItem;

// "TeamCombatUI": the team rooms of the room table as cards, one selectable
// at a time. A card that is not locked makes its room the selected room,
// shows the room's mode guide (unless it is switched off) and closes the
// window; when the guide is left (or at once without one) the team is
// created on the gate server, whose team list then opens the matching window.
class GUI_TeamCombatUI : public GUI_Window {
public:
    static constexpr const char* ItemTemplate = "GUI/UIPrefab/TeamCombat_Item";

    Engine::Ref<GUI_GridLayoutGroupHelper> GridLayoutHelper;
    Engine::Ref<Engine::ToggleGroup> ItemGroup;

    void ShowTeamCombatPage();
    void DisplayTeamCombatMode(GUI_ScrollItem* entry);
    void OnTeamCombateItemSelected(GUI_TeamCombatModeItem* item);
    // Sends the create-team request for the selected room.
    static void PrepareMatching();
    // The mode guide's completion.
    static void OnModeGuideUIClose();

    GUI_LogicObjectPool* CombatModeItemPool() const { return _CombatModeItemPool.get(); }

protected:
    void OnStart() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    std::unique_ptr<GUI_LogicObjectPool> _CombatModeItemPool;
};
