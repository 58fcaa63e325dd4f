#pragma once

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "ui/GUI_PlayerMetaInfo.h"
#include "ui/GUI_RankTitleInfo.h"
#include "ui/GUI_Window.h"

#include "PbCommon/PbCommon.pb.h"
#include "gateproto/gateproto.pb.h"

#include <cstdint>

// The lobby's home window ("MainUI"): the player's summary (name, level,
// head icon, level progress, division), the gold coins and the running
// season; buttons that open the other lobby windows; the three mode buttons,
// each of which first asks the gate server whether an unfinished battle
// waits (and offers to return to it); the settings panel. While it is shown
// it plays the music "Main", opens the matching window when the player's
// team changes and the invitation prompt when a friend invites, sends a
// player who has not finished the tutorial into the tutorial, and on the
// ready notice hides itself and loads the battle.
class GUI_MainUI : public GUI_Window {
public:
    static constexpr const char* MusicName = "Main";
    static constexpr const char* WindowNameOfMain = "MainUI";
    static constexpr const char* SeasonAtlas = "Atlas_UI_Season";
    static constexpr float SeasonRefreshSeconds = 10.0f;

    // Set on the template; the first three may be absent.
    Engine::Ref<Engine::Image> HeadIconExpSlider;
    GUI_PlayerMetaInfo PlayerMetaInfo;
    GUI_RankTitleInfo RankTitleInfo;
    Engine::Ref<Engine::Text> GoldCoinCount;
    Engine::Ref<Engine::GameObject> SettingPannel;
    Engine::Ref<Engine::GameObject> SeasonRoot;
    Engine::Ref<Engine::Text> SeasonName;
    Engine::Ref<Engine::Image> SeasonIcon;

    // Registers the window's side of the loading runs (the mode button that
    // starts the selected room's mode again).
    static void InstallHooks();

    // The template's buttons.
    void OnHeadIconClicked();
    void OnSeasonButtonClicked();
    void OnSettingButtonClicked();
    void OnExteriorButtonClicked();
    void OnSocialButtonClicked();
    void OnRankButtonClicked();
    void OnP2PButtonClicked();
    void OnTeamButtonClicked();
    void OnPracticeButtonClicked();
    void OnDevelopingButtonClicked();

    // The room type of the mode button pressed last in this window (0 before).
    PbCommon::ERoomType SelectedRoomType() const { return _SelectedRoomType; }

    void CheckNotFinishBattle();
    void OnCheckNotFinishBattleResult(std::uint32_t roomId);
    void OnReconnectToLastBattle();
    void SendMatchQuest();
    void OnReadyIn();
    void OnTeamMathingChange(const gateproto::TeamList& list);
    void OnInviteFriendNotify(const gateproto::InviteFriendNotify& notify);
    void OnSeasonEnd(std::uint32_t divisionId, std::uint32_t totalStar);
    void RefreshGoldCoin();
    void RefreshMetaInfo();
    void RefreshSeasonInfo();

    void PostShowWindow() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void PressMode(PbCommon::ERoomType type);
    void ShowSeasonAward();
    Engine::Routine SeasonSchedule();

    PbCommon::ERoomType _SelectedRoomType = static_cast<PbCommon::ERoomType>(0);
    Engine::RoutineHandle seasonSchedule_;
};
