#pragma once

#include "data/DivisionChangeInfo.h"
#include "data/DivisionInfo.h"
#include "engine/Button.h"
#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "screens/battle/IGroupInDivisionUI.h"
#include "screens/battle/LastStar.h"
#include "screens/battle/LeveStar.h"
#include "screens/battle/StarsGroup.h"
#include "ui/GUI_Window.h"

#include <memory>
#include <string>
#include <vector>

namespace DivisionChanges {
// A division and its stars, set on the template for a preview.
struct TestData {
    int csvid = 0;
    int star = 0;
};
} // namespace DivisionChanges

// "DivisionChangesUI": after the result window of a solo or team room, the
// division the player was in with its stars, then the battle's star change
// one star at a time; a full (or empty) row changes the division with an
// animation and the next division's stars go on. The top division shows one
// star with a counter. Continue leads to the settlement or team ranking.
//
// The animation is a chain of delayed calls of the window and tween end
// callbacks; hiding the window ends it wherever it is.
class DivisionChangesUI : public GUI_Window {
public:
    using LeveStar = DivisionChanges::LeveStar;
    using StarsGroup = DivisionChanges::StarsGroup;
    using LastStar = DivisionChanges::LastStar;
    using TestData = DivisionChanges::TestData;

    static constexpr const char* WindowName = "DivisionChangesUI";
    static constexpr const char* SettlementWindow = "GameSettlementUI";
    static constexpr const char* TeamRankWindow = "GameTeamRankUI";
    static constexpr const char* RankIconAtlas = "Atlas_UI_Rank_Icon";
    static constexpr const char* AnimationFolder = "Division/";
    static constexpr const char* LobbyScene = "Main";

    // Set on the template.
    bool isTest = false;
    TestData t_olddata;
    TestData t_newdata;
    int t_changeStar = 0;
    float starsAniInterval = 0.2f;
    float divisionStartDelay = 0.2f;
    float divisionEndDelay = 0.2f;
    float starRefreshDelay = 0.1f;
    std::vector<Engine::Ref<Engine::GameObject>> groupParents; // rows of 3, 4, 5, ... stars
    Engine::Ref<Engine::GameObject> lastGradeParent;
    Engine::Ref<Engine::Text> tipTxt;
    Engine::Ref<Engine::Button> continueBnt;
    Engine::Ref<Engine::Image> divisionIcon;
    Engine::Ref<Engine::Text> divisionTxt;
    Engine::Ref<Engine::GameObject> divisionEffect;
    Engine::Ref<Engine::GameObject> divisionObj;

    // Called by the result window right after opening this window.
    void Init(const DivisionChangeInfo& info);
    void Continue();
    void Skip();
    // The preview of the template's values (template editor only).
    void test();

    // Delayed calls by name.
    void PlayStarAni();
    void PlayNextDivision();
    void delayShowStars();

    // The stars a division spans; negative for the top division.
    static int GetCurrentNeedStar(int csvId);
    // The rule line by which stars were won or lost; empty without the old
    // division's row or the text.
    static std::string RuleLine(const DivisionChangeInfo& info, bool teamRoom);

    const DivisionChangeInfo& Info() const { return m_info; }
    int ChangeStarsLeft() const { return m_curChangeStarNum; }
    const DivisionInfo& ShownDivision() const { return m_curRank; }
    IGroupInDivisionUI* ShownStars() const { return m_curStarsGrops.get(); }
    Engine::GameObject* ChangeAnimation() const { return m_deivisionChangeAni.Get(); }

protected:
    void OnAwake() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void showStarsGroup(int curStar, int needStar);
    void showDivisionIcon(const DivisionInfo& info, bool init);
    // The change animation named by the old division, below divisionEffect
    // and inactive; none when the row, the name or the resource is missing
    // or its root carries no tweener.
    void LoadChangeAnimation();
    Engine::Routine DelayStartAni();
    void StartAni();

    DivisionChangeInfo m_info;
    int m_curChangeStarNum = 0;
    DivisionInfo m_curRank;
    std::unique_ptr<IGroupInDivisionUI> m_curStarsGrops;
    Engine::Ref<Engine::GameObject> m_deivisionChangeAni;
};

// {"csvid": 1, "star": 2}
template <>
struct Engine::FieldTraits<DivisionChanges::TestData> {
    static DivisionChanges::TestData Read(const nlohmann::json& j, LoadContext& ctx);
};
