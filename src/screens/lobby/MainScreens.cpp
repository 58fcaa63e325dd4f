/*
 * Registers the main lobby windows and two kinds of toggle item with the class registry. Each
 * registration ties a class name, and the names of any fields and methods listed, to C++ types and
 * member pointers. The compiler checks the pointers but not the strings, so renaming a member
 * leaves its string as it was, and whatever looks the string up has to keep agreeing with it.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_DevelopingUI.h"
#include "screens/lobby/GUI_GetExpDescriptionUI.h"
#include "screens/lobby/GUI_MainUI.h"
#include "screens/lobby/GUI_ModeGuideItem.h"
#include "screens/lobby/GUI_TeamCombatModeItem.h"
#include "screens/lobby/GUI_TeamCombatUI.h"
#include "screens/lobby/ModeGuideUI.h"
#include "screens/lobby/SettingUI.h"

void RegisterMainScreens()
{
    using Engine::ClassRegistry;
    // Only members named in this chain are registered under the window's own entry, so a new click
    // handler that is to be found by name needs a Method line here.
    ClassRegistry::Register<GUI_MainUI>("GUI_MainUI")
        .Inherit<GUI_Window>()
        .Field("HeadIconExpSlider", &GUI_MainUI::HeadIconExpSlider)
        .Field("PlayerMetaInfo", &GUI_MainUI::PlayerMetaInfo)
        .Field("RankTitleInfo", &GUI_MainUI::RankTitleInfo)
        .Field("GoldCoinCount", &GUI_MainUI::GoldCoinCount)
        .Field("SettingPannel", &GUI_MainUI::SettingPannel)
        .Field("SeasonRoot", &GUI_MainUI::SeasonRoot)
        .Field("SeasonName", &GUI_MainUI::SeasonName)
        .Field("SeasonIcon", &GUI_MainUI::SeasonIcon)
        .Method("OnHeadIconClicked", &GUI_MainUI::OnHeadIconClicked)
        .Method("OnSeasonButtonClicked", &GUI_MainUI::OnSeasonButtonClicked)
        .Method("OnSettingButtonClicked", &GUI_MainUI::OnSettingButtonClicked)
        .Method("OnExteriorButtonClicked", &GUI_MainUI::OnExteriorButtonClicked)
        .Method("OnSocialButtonClicked", &GUI_MainUI::OnSocialButtonClicked)
        .Method("OnRankButtonClicked", &GUI_MainUI::OnRankButtonClicked)
        .Method("OnP2PButtonClicked", &GUI_MainUI::OnP2PButtonClicked)
        .Method("OnTeamButtonClicked", &GUI_MainUI::OnTeamButtonClicked)
        .Method("OnPracticeButtonClicked", &GUI_MainUI::OnPracticeButtonClicked)
        .Method("OnDevelopingButtonClicked", &GUI_MainUI::OnDevelopingButtonClicked);
    // The settings window registers fields alone; none of its methods can be found by name through
    // this entry.
    ClassRegistry::Register<SettingUI>("SettingUI")
        .Field("closeBnt", &SettingUI::closeBnt)
        .Field("musicTog", &SettingUI::musicTog)
        .Field("soundTog", &SettingUI::soundTog)
        .Field("leftOrRight", &SettingUI::leftOrRight)
        .Field("leftOrRightTxt", &SettingUI::leftOrRightTxt);
    // These two add no names of their own and take only what the GUI_Window registration gives.
    ClassRegistry::Register<GUI_DevelopingUI>("GUI_DevelopingUI").Inherit<GUI_Window>();
    ClassRegistry::Register<GUI_GetExpDescriptionUI>("GUI_GetExpDescriptionUI").Inherit<GUI_Window>();

    // No method is listed because the window wires itself in code: OnStart sets the grid's scroll
    // action, and each card receives its selection callback from DisplayTeamCombatMode.
    ClassRegistry::Register<GUI_TeamCombatUI>("GUI_TeamCombatUI")
        .Inherit<GUI_Window>()
        .Field("GridLayoutHelper", &GUI_TeamCombatUI::GridLayoutHelper)
        .Field("ItemGroup", &GUI_TeamCombatUI::ItemGroup);
    // The card's base is a class template with a separate type for each item class; the shared
    // toggle fields are added by a helper that works on the registration held here, rather than
    // through Inherit. _CombatRoom and _RoomLocked are left out, as ShowModeItem sets them at run
    // time.
    auto combatItem = ClassRegistry::Register<GUI_TeamCombatModeItem>("GUI_TeamCombatModeItem");
    ToggleItemFields(combatItem)
        .Field("ModeIcon", &GUI_TeamCombatModeItem::ModeIcon)
        .Field("ModeName", &GUI_TeamCombatModeItem::ModeName)
        .Field("TypeName", &GUI_TeamCombatModeItem::TypeName)
        .Field("LockObject", &GUI_TeamCombatModeItem::LockObject)
        .Field("UnlockText", &GUI_TeamCombatModeItem::UnlockText);

    ClassRegistry::Register<ModeGuideUI>("ModeGuideUI")
        .Inherit<GUI_Window>()
        .Field("guidePicPoint", &ModeGuideUI::guidePicPoint)
        .Field("GridLayoutHelper", &ModeGuideUI::GridLayoutHelper)
        .Field("SlipFocus", &ModeGuideUI::SlipFocus)
        .Field("EndButtonObject", &ModeGuideUI::EndButtonObject)
        .Field("NotShowAgain", &ModeGuideUI::NotShowAgain)
        .Method("OnNotShowAgainChanged", &ModeGuideUI::OnNotShowAgainChanged)
        .Method("EndBrowse", &ModeGuideUI::EndBrowse);
    auto guideItem = ClassRegistry::Register<GUI_ModeGuideItem>("GUI_ModeGuideItem");
    ToggleItemFields(guideItem)
        .Field("PreButtonObject", &GUI_ModeGuideItem::PreButtonObject)
        .Field("PostButtonObject", &GUI_ModeGuideItem::PostButtonObject)
        .Field("DescriptionRoot", &GUI_ModeGuideItem::DescriptionRoot)
        .Method("OnLeftButtonClicked", &GUI_ModeGuideItem::OnLeftButtonClicked)
        .Method("OnRightButtonClicked", &GUI_ModeGuideItem::OnRightButtonClicked);
}
