/*
 * Registers the friends window, its list item and the add-friend window with the class registry,
 * so that their members can be reached by string. The three classes reuse several field names, and
 * a string has meaning only together with the class whose chain it stands in.
 * RegisterSocialScreens just passes names and member addresses; the friend handlers it lists are
 * not called from here.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_SocialUI.h"
#include "screens/lobby/GUI_Social_AddFriendUI.h"
#include "screens/lobby/GUI_Social_FriendItem.h"

void RegisterSocialScreens()
{
    using Engine::ClassRegistry;
    // GridLayouHelper is the exact name to use for this window, while the profile and season
    // windows register theirs as GridLayoutHelper. The string has to match what a lookup asks for,
    // so the spelling cannot be changed on this side alone.
    ClassRegistry::Register<GUI_SocialUI>("GUI_SocialUI")
        .Inherit<GUI_Window>()
        .Field("PlayerMetaInfo", &GUI_SocialUI::PlayerMetaInfo)
        .Field("RankTitleInfo", &GUI_SocialUI::RankTitleInfo)
        .Field("TotalPlayCount", &GUI_SocialUI::TotalPlayCount)
        .Field("MaxBreakCount", &GUI_SocialUI::MaxBreakCount)
        .Field("MaxBeatCount", &GUI_SocialUI::MaxBeatCount)
        .Field("MaxStarCount", &GUI_SocialUI::MaxStarCount)
        .Field("TotalExteriorCount", &GUI_SocialUI::TotalExteriorCount)
        .Field("DefaultPage", &GUI_SocialUI::DefaultPage)
        .Field("GridLayouHelper", &GUI_SocialUI::GridLayouHelper)
        .Field("SocialItemToggleGroup", &GUI_SocialUI::SocialItemToggleGroup)
        .Field("CurerntFriendCount", &GUI_SocialUI::CurerntFriendCount)
        .Method("OnFriendPageSelected", &GUI_SocialUI::OnFriendPageSelected)
        .Method("OnNewFriendPageSelected", &GUI_SocialUI::OnNewFriendPageSelected)
        .Method("OnRemoveFriendButtonClicked", &GUI_SocialUI::OnRemoveFriendButtonClicked)
        .Method("OnAddNewFriendButtonClicked", &GUI_SocialUI::OnAddNewFriendButtonClicked);

    // Agree, refuse and remove each have a button object field and a click method here. The item's
    // builder goes through ToggleItemFields before these are added, as with the shop and head icon
    // items.
    auto item = ClassRegistry::Register<GUI_Social_FriendItem>("GUI_Social_FriendItem");
    ToggleItemFields(item)
        .Field("PlayerMetaInfo", &GUI_Social_FriendItem::PlayerMetaInfo)
        .Field("RankTitleInfo", &GUI_Social_FriendItem::RankTitleInfo)
        .Field("AgreeButtonObject", &GUI_Social_FriendItem::AgreeButtonObject)
        .Field("RefuseButtonObject", &GUI_Social_FriendItem::RefuseButtonObject)
        .Field("RemoveButtonObject", &GUI_Social_FriendItem::RemoveButtonObject)
        .Field("OnLineState", &GUI_Social_FriendItem::OnLineState)
        .Method("OnAgreeButtonClicked", &GUI_Social_FriendItem::OnAgreeButtonClicked)
        .Method("OnRefuseButtonClicked", &GUI_Social_FriendItem::OnRefuseButtonClicked)
        .Method("OnRemoveButtonClicked", &GUI_Social_FriendItem::OnRemoveButtonClicked);

    // Two sets of player fields live side by side: PlayerMetaInfo with RankTitleInfo, and the same
    // names with an Item prefix. If the members of a pair share a type, a swapped pointer still
    // compiles, so check string against member when editing. The count fields end in Text here,
    // unlike TotalPlayCount and its neighbours in GUI_SocialUI.
    ClassRegistry::Register<GUI_Social_AddFriendUI>("GUI_Social_AddFriendUI")
        .Inherit<GUI_Window>()
        .Field("CurerntFriendCount", &GUI_Social_AddFriendUI::CurerntFriendCount)
        .Field("FriendIdInput", &GUI_Social_AddFriendUI::FriendIdInput)
        .Field("MyIdString", &GUI_Social_AddFriendUI::MyIdString)
        .Field("InfoArea", &GUI_Social_AddFriendUI::InfoArea)
        .Field("PlayerMetaInfo", &GUI_Social_AddFriendUI::PlayerMetaInfo)
        .Field("RankTitleInfo", &GUI_Social_AddFriendUI::RankTitleInfo)
        .Field("ItemAndError", &GUI_Social_AddFriendUI::ItemAndError)
        .Field("ItemPlayerMetaInfo", &GUI_Social_AddFriendUI::ItemPlayerMetaInfo)
        .Field("ItemRankTitleInfo", &GUI_Social_AddFriendUI::ItemRankTitleInfo)
        .Field("TotalPlayCountText", &GUI_Social_AddFriendUI::TotalPlayCountText)
        .Field("MaxBreakCountText", &GUI_Social_AddFriendUI::MaxBreakCountText)
        .Field("MaxBeatCountText", &GUI_Social_AddFriendUI::MaxBeatCountText)
        .Field("MaxStarCountText", &GUI_Social_AddFriendUI::MaxStarCountText)
        .Field("ExteriorCountText", &GUI_Social_AddFriendUI::ExteriorCountText)
        .Field("ApplyAddButton", &GUI_Social_AddFriendUI::ApplyAddButton)
        .Method("OnSearchButtonClicked", &GUI_Social_AddFriendUI::OnSearchButtonClicked)
        .Method("OnApplyAddButtonClicked", &GUI_Social_AddFriendUI::OnApplyAddButtonClicked);
}
