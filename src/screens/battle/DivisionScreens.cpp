// The battle windows of this group: division change window and star animation.
#include "screens/battle/BattleScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/battle/DivisionChangesUI.h"

// Makes the division window known to the class registry under the names that templates and by-name
// calls use, so a string here has to change together with its users.
void RegisterDivisionScreens()
{
    using Engine::ClassRegistry;
    // Member names and strings match one to one. GameResultUI sends "Init" by name, and the header
    // lists PlayStarAni, PlayNextDivision and delayShowStars as delayed calls by name, so a method
    // dropped from this chain could no longer be found that way. The field strings are the keys
    // for the values set on the template.
    ClassRegistry::Register<DivisionChangesUI>("DivisionChangesUI")
        .Inherit<GUI_Window>()
        .Field("isTest", &DivisionChangesUI::isTest)
        .Field("t_olddata", &DivisionChangesUI::t_olddata)
        .Field("t_newdata", &DivisionChangesUI::t_newdata)
        .Field("t_changeStar", &DivisionChangesUI::t_changeStar)
        .Field("starsAniInterval", &DivisionChangesUI::starsAniInterval)
        .Field("divisionStartDelay", &DivisionChangesUI::divisionStartDelay)
        .Field("divisionEndDelay", &DivisionChangesUI::divisionEndDelay)
        .Field("starRefreshDelay", &DivisionChangesUI::starRefreshDelay)
        .Field("groupParents", &DivisionChangesUI::groupParents)
        .Field("lastGradeParent", &DivisionChangesUI::lastGradeParent)
        .Field("tipTxt", &DivisionChangesUI::tipTxt)
        .Field("continueBnt", &DivisionChangesUI::continueBnt)
        .Field("divisionIcon", &DivisionChangesUI::divisionIcon)
        .Field("divisionTxt", &DivisionChangesUI::divisionTxt)
        .Field("divisionEffect", &DivisionChangesUI::divisionEffect)
        .Field("divisionObj", &DivisionChangesUI::divisionObj)
        .Method("Init", &DivisionChangesUI::Init)
        .Method("Continue", &DivisionChangesUI::Continue)
        .Method("Skip", &DivisionChangesUI::Skip)
        .Method("test", &DivisionChangesUI::test)
        .Method("PlayStarAni", &DivisionChangesUI::PlayStarAni)
        .Method("PlayNextDivision", &DivisionChangesUI::PlayNextDivision)
        .Method("delayShowStars", &DivisionChangesUI::delayShowStars);
}

// The window answers no hook: the result window opens it by name.
void InstallDivisionHooks() {}
// Empty like its counterpart: nothing was installed, so there is nothing to take back.
void UninstallDivisionHooks() {}
