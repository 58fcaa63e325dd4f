#pragma once

#include "ui/GUI_Window.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include <string>

namespace gateproto {
class FriendInfo;
}

// The profile window ("PlayerInfoUI"): a level tab (level, progress to the
// next level, the gold and friend bonuses of this level and the next) and a
// personal tab (head icon, name, role id and the lifetime statistics, which
// it asks the gate server for each time the tab is turned on).
class GUI_PlayerInfoUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "PlayerInfoUI";
    static constexpr const char* EditWindowName = "EditPlayerInfoUI";
    static constexpr const char* GetExpWindowName = "GetExpDescriptionUI";

    Engine::Ref<Engine::GameObject> LevelInfoArea;
    Engine::Ref<Engine::Text> CurrentLevelText;
    Engine::Ref<Engine::Slider> CurrentLevelExpProgress;
    Engine::Ref<Engine::Text> CurrentLevelExpText;
    Engine::Ref<Engine::Text> CurrentlevelGoldAddtive;
    Engine::Ref<Engine::Text> NextLevelGoldAddtive;
    Engine::Ref<Engine::Text> CurrentlevelFriendAddtive;
    Engine::Ref<Engine::Text> NextLevelFriendAddtive;
    Engine::Ref<Engine::GameObject> PersonalInfoArea;
    Engine::Ref<Engine::Image> HeadIcon;
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::Text> PlayerNameText;
    Engine::Ref<Engine::Text> IdText;
    Engine::Ref<Engine::Text> TotalPlayCountText;
    Engine::Ref<Engine::Text> MaxBreakCountText;
    Engine::Ref<Engine::Text> TotalBreakCountText;
    Engine::Ref<Engine::Text> MaxBeatCountText;
    Engine::Ref<Engine::Text> TotalBeatCountText;
    Engine::Ref<Engine::Text> MaxStarCountText;
    Engine::Ref<Engine::Text> TotalStarCountText;
    Engine::Ref<Engine::Text> ExteriorCountText;
    Engine::Ref<Engine::Toggle> LevelInfo;
    Engine::Ref<Engine::Toggle> PersonalInfo;

    // A single-precision value in the general format: at most 7
    // significant digits, no trailing zeros (2.5, 15).
    static std::string FormatSingle(float value);

    // The tab toggles (their value changes) and the buttons of the template.
    void OnLevelInfoToggleChanged(bool isOn);
    void OnPersonalInfoToggleChanged(bool isOn);
    void OnEditPersonalInfoClicked();
    void OnGetExpButtonClicked();

    void RefreshLevelInfo();
    void RefreshPersonalInfo();
    void RefreshStatisticsInfo();
    // A search answer: the player's own record is stored as the statistics;
    // a record of another player (asked for by another window) is ignored.
    void OnPlayerStatisticsRsp(const gateproto::FriendInfo* info);

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};
