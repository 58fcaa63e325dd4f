#pragma once

#include "data/DivisionChangeInfo.h"
#include "data/config/CSV_b_player_levels.h"
#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include <string>

// The first window after a battle ("GameResultUI"): the place of the player
// or its team, the experience gained with a level bar that fills once per
// level passed (raising the stored level as it goes), the coins with their
// bonus percentages, and the state of the daily experience allowance. Its
// continue button hands over to the division change window (the settlement
// in practice rooms); skip goes back to the lobby.
class GameResultUI : public GUI_Window {
public:
    static constexpr const char* SettlementWindow = "GameSettlementUI";
    static constexpr const char* TeamRankWindow = "GameTeamRankUI";
    static constexpr const char* DivisionWindow = "DivisionChangesUI";

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> ranktxt;
    Engine::Ref<Engine::Button> continueBnt;
    Engine::Ref<Engine::Slider> processExpSlider;
    Engine::Ref<Engine::Text> SliderExpText;
    Engine::Ref<Engine::Text> ExpLevel;
    Engine::Ref<Engine::Text> ExpValue;
    Engine::Ref<Engine::Text> DoubleText;
    Engine::Ref<Engine::Text> DoubleValue;
    Engine::Ref<Engine::Text> NormalText;
    Engine::Ref<Engine::Text> NormalValue;
    Engine::Ref<Engine::Text> ExpTimeValue;
    Engine::Ref<Engine::Text> ExpTimeText;
    Engine::Ref<Engine::Text> AddProportionValue;
    Engine::Ref<Engine::Text> GoldValue;
    Engine::Ref<Engine::GameObject> TipObj;
    Engine::Ref<Engine::Text> TipLevelValue;
    Engine::Ref<Engine::Text> TipExteriorValue;
    Engine::Ref<Engine::GameObject> DoubleExp;
    Engine::Ref<Engine::GameObject> NormalExp;
    Engine::Ref<Engine::GameObject> TimeExp;
    Engine::Ref<Engine::GameObject> LevelFull;

    DivisionChangeInfo m_info;
    bool isShowTime = false;
    float timecount = 0.0f;
    CSV_b_player_levels::RowPtr curpl;
    CSV_b_player_levels::RowPtr nextpl;
    float updateSliderSpeed = 1.0f; // seconds to fill one level; set on the template
    float sliderSpeed = 0.0f;       // experience per second
    float tmpCount = 0.0f;
    float expValueCount = 0.0f;
    float expValueSum = 0.0f;

    // Fills the window from the battle's division change; called right after
    // the window opens.
    void Init(const DivisionChangeInfo& info);
    void Continue();
    void Skip();
    void TipBtn_Down();
    void TipBtn_Up();

    // The highest level at or above `level` whose row needs no more than
    // `experience`, below the top level (MaxLevel - 1); the levels after a
    // missing row are not reached.
    static int LevelForExperience(int level, float experience);
    // "{0}%" of a per-mille amount: 15 shows as "1.5%".
    static std::string Percent(float value);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void PreHideWindow() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    static bool IsTopLevel(int level);
    int PlaceOfLocalPlayer() const;
    void ShowPlace();
    void ShowValues();
    void ShowBar();
    void ShowExpLine();
    void ShowBonusTip();
    void ShowLevelFull();
    void ShowCountdown();
    void AnimateBar();
    // The level span of the shown rows; 0 without both rows.
    float Span() const;
    void TakeRows(int level);
    float SpeedFor(float span) const;

    bool initialised_ = false;
};
