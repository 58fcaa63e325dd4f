/*
 * Makes five profile classes known to the class registry by name, four of them as windows based on
 * GUI_Window and one through the shared ToggleItemFields helper. RegisterProfileScreens works
 * through them one after another, and no chain uses the result of an earlier one. The local
 * aliases P and E only shorten the member pointers; the strings spell the class names out in full.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/AfterUnlockUI.h"
#include "screens/lobby/GUI_EditPlayerInfoUI.h"
#include "screens/lobby/GUI_HeadIconItem.h"
#include "screens/lobby/GUI_PlayerInfoUI.h"
#include "screens/lobby/NoviceUI.h"

#include <string>

void RegisterProfileScreens()
{
    using Engine::ClassRegistry;
    using P = GUI_PlayerInfoUI;
    // The strings repeat the members' exact spelling, including the lower-case l in
    // CurrentlevelGoldAddtive beside the capital in CurrentLevelText, so copy a name rather than
    // retype it.
    ClassRegistry::Register<P>("GUI_PlayerInfoUI")
        .Inherit<GUI_Window>()
        .Field("LevelInfoArea", &P::LevelInfoArea)
        .Field("CurrentLevelText", &P::CurrentLevelText)
        .Field("CurrentLevelExpProgress", &P::CurrentLevelExpProgress)
        .Field("CurrentLevelExpText", &P::CurrentLevelExpText)
        .Field("CurrentlevelGoldAddtive", &P::CurrentlevelGoldAddtive)
        .Field("NextLevelGoldAddtive", &P::NextLevelGoldAddtive)
        .Field("CurrentlevelFriendAddtive", &P::CurrentlevelFriendAddtive)
        .Field("NextLevelFriendAddtive", &P::NextLevelFriendAddtive)
        .Field("PersonalInfoArea", &P::PersonalInfoArea)
        .Field("HeadIcon", &P::HeadIcon)
        .Field("LevelText", &P::LevelText)
        .Field("PlayerNameText", &P::PlayerNameText)
        .Field("IdText", &P::IdText)
        .Field("TotalPlayCountText", &P::TotalPlayCountText)
        .Field("MaxBreakCountText", &P::MaxBreakCountText)
        .Field("TotalBreakCountText", &P::TotalBreakCountText)
        .Field("MaxBeatCountText", &P::MaxBeatCountText)
        .Field("TotalBeatCountText", &P::TotalBeatCountText)
        .Field("MaxStarCountText", &P::MaxStarCountText)
        .Field("TotalStarCountText", &P::TotalStarCountText)
        .Field("ExteriorCountText", &P::ExteriorCountText)
        .Field("LevelInfo", &P::LevelInfo)
        .Field("PersonalInfo", &P::PersonalInfo)
        .Method("OnLevelInfoToggleChanged", &P::OnLevelInfoToggleChanged)
        .Method("OnPersonalInfoToggleChanged", &P::OnPersonalInfoToggleChanged)
        .Method("OnEditPersonalInfoClicked", &P::OnEditPersonalInfoClicked)
        .Method("OnGetExpButtonClicked", &P::OnGetExpButtonClicked);

    using E = GUI_EditPlayerInfoUI;
    // OnNameInputChange has its template arguments written out, which fixes it to one const
    // std::string& parameter and no result. The other methods of this chain have their signatures
    // deduced.
    ClassRegistry::Register<E>("GUI_EditPlayerInfoUI")
        .Inherit<GUI_Window>()
        .Field("GridLayoutHelper", &E::GridLayoutHelper)
        .Field("ItemToggleGroup", &E::ItemToggleGroup)
        .Field("NikeName", &E::NikeName)
        .Field("CloseButton", &E::CloseButton)
        .Method("OnRandomNameClicked", &E::OnRandomNameClicked)
        .Method<E, void, const std::string&>("OnNameInputChange", &E::OnNameInputChange)
        .Method("OnConfirmPlayerInfo", &E::OnConfirmPlayerInfo)
        .Method("SetGuidingTag", &E::SetGuidingTag);

    // The builder is kept in a variable so that it can be passed to ToggleItemFields, whose result
    // then takes the item's own field.
    auto headIcon = ClassRegistry::Register<GUI_HeadIconItem>("GUI_HeadIconItem");
    ToggleItemFields(headIcon).Field("HeadIcon", &GUI_HeadIconItem::HeadIcon);

    // NoviceUI and AfterUnlockUI use the same two member strings; each pair is added to the
    // builder of its own class.
    ClassRegistry::Register<NoviceUI>("NoviceUI")
        .Inherit<GUI_Window>()
        .Field("buttonConfirm", &NoviceUI::buttonConfirm)
        .Method("OnConfrimClick", &NoviceUI::OnConfrimClick);
    ClassRegistry::Register<AfterUnlockUI>("AfterUnlockUI")
        .Inherit<GUI_Window>()
        .Field("buttonConfirm", &AfterUnlockUI::buttonConfirm)
        .Method("OnConfrimClick", &AfterUnlockUI::OnConfrimClick);
}
