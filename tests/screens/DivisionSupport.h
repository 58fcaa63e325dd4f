#pragma once

// The division change window on the screen fixture: a change opened as the
// result window opens it, the animation run to its end, and what its star
// display shows.

#include "ScreenFixture.h"

#include "data/DataCenter.h"
#include "data/DivisionChangeInfo.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/battle/DivisionChangesUI.h"
#include "screens/battle/LastStar.h"
#include "screens/battle/StarsGroup.h"

#include <string>

namespace divisiontest {

// A division table whose last row, the top division, has a negative need
// (the star-and-counter display): rows of 3, 3, 4 and 7 stars, then the top.
inline constexpr const char* TableWithTop =
    "ID,NeedStar,GainStarBase,LoseStarCondition,TeamGainStarBase,TeamLoseStarCondition,Icon,Name,DivisionLevelUp,"
    "DivisionLevelDrop\n"
    "id,need,gain,lose,teamGain,teamLose,icon,name,up,drop\n"
    "1,3,1,6,2,3,Rank_Bronze_1,A,LevelUp_Bronze,LevelDrop_Bronze\n"
    "2,6,1,6,2,3,Rank_Bronze_2,B,LevelUp_Bronze,LevelDrop_Bronze\n"
    "3,10,1,6,2,3,Rank_Bronze_3,C,LevelUp_Silver,LevelDrop_Silver\n"
    "4,17,1,6,2,3,Rank_Silver_1,D,LevelUp_Silver,LevelDrop_Silver\n"
    "5,-1,2,5,2,3,Rank_King_1,K,LevelUp_King,LevelDrop_King\n";

inline DivisionChangeInfo Change(int oldId, int oldStar, int newId, int newStar, int starChange)
{
    DivisionChangeInfo info;
    info.oldInfo.ReadFromCsv(oldId);
    info.oldInfo.csvId = oldId;
    info.oldInfo.star = oldStar;
    info.newInfo.ReadFromCsv(newId);
    info.newInfo.csvId = newId;
    info.newInfo.star = newStar;
    info.starChange = starChange;
    return info;
}

class DivisionFixture : public screentest::ScreenFixture {
protected:
    // Opens the window as the result window does and hands it the change.
    DivisionChangesUI* Open(const DivisionChangeInfo& info, int roomType = 1)
    {
        DataCenter::UIBlackBoard().SetSelectedRoomType(static_cast<PbCommon::ERoomType>(roomType));
        auto* window = Windows().ShowWindowWithName<DivisionChangesUI>(DivisionChangesUI::WindowName);
        if (window != nullptr)
            window->Init(info);
        return window;
    }
    // Lets the animation run well past its end.
    void RunOut() { Seconds(8.0); }

    static const DivisionChanges::StarsGroup* Row(const DivisionChangesUI& window)
    {
        return dynamic_cast<const DivisionChanges::StarsGroup*>(window.ShownStars());
    }
    static const DivisionChanges::LastStar* Top(const DivisionChangesUI& window)
    {
        return dynamic_cast<const DivisionChanges::LastStar*>(window.ShownStars());
    }
    // The stars of the shown row that look lit at the end of their effects:
    // the lit star or the won star's effect shown, the lost star's not.
    static int LitStars(const DivisionChanges::StarsGroup& row)
    {
        int lit = 0;
        for (const auto& star : row.m_stars) {
            const bool normal = star.normal && star.normal->ActiveSelf();
            const bool won = star.highLightEffect && star.highLightEffect->ActiveSelf();
            lit += normal || won ? 1 : 0;
        }
        return lit;
    }
    // The index of the shown row among the window's rows; -1 for none.
    static int RowEntry(const DivisionChangesUI& window)
    {
        const auto* row = Row(window);
        for (std::size_t i = 0; row != nullptr && i < window.groupParents.size(); ++i)
            if (window.groupParents[i].Get() == row->m_gameObject.Get())
                return static_cast<int>(i);
        return -1;
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool IconShown(const DivisionChangesUI& window)
    {
        return window.divisionIcon && window.divisionIcon->gameObject()->ActiveSelf();
    }
};

} // namespace divisiontest
