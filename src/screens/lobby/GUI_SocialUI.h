#pragma once

#include "screens/lobby/E_GUI_Social_PageType.h"
#include "screens/lobby/GUI_SocialNameFit.h"
#include "ui/GUI_ExtendToggleItem.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_PlayerMetaInfo.h"
#include "ui/GUI_RankTitleInfo.h"
#include "ui/GUI_Window.h"

#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ToggleGroup.h"

#include "gateproto/gateproto.pb.h"

#include <memory>
#include <string>

class GUI_ScrollItem;
class GUI_Social_FriendItem;

// The friends window ("SocialUI"): the friend list, the friend applications
// (accept, refuse) and the friend list in removal mode, a detail panel of the
// selected entry, the friend count, and the way to the add-friend window. The
// lists live in the social data; the window shows them as their change events
// come.
class GUI_SocialUI : public GUI_Window {
public:
    static constexpr const char* SocialUIName = "SocialUI";
    static constexpr const char* AddFriendUIName = "Social_AddFriendUI";

    GUI_PlayerMetaInfo PlayerMetaInfo;
    GUI_RankTitleInfo RankTitleInfo;
    Engine::Ref<Engine::Text> TotalPlayCount;
    Engine::Ref<Engine::Text> MaxBreakCount;
    Engine::Ref<Engine::Text> MaxBeatCount;
    Engine::Ref<Engine::Text> MaxStarCount;
    Engine::Ref<Engine::Text> TotalExteriorCount;
    Engine::Ref<GUI_ExtendToggleItem> DefaultPage;
    Engine::Ref<GUI_GridLayoutGroupHelper> GridLayouHelper;
    Engine::Ref<Engine::ToggleGroup> SocialItemToggleGroup;
    std::unique_ptr<GUI_LogicObjectPool> _SocialItemPool;
    E_GUI_Social_PageType _CurrentPageType{0};
    Engine::Ref<Engine::Text> CurerntFriendCount;

    // The friend limit: the social data's "FriendMaxNum" plus the friend
    // bonus of the player's level row (0 without a row).
    static int FriendLimit();
    // "{0}/{1}": the friends stored (0 before any list came) and the limit.
    static std::string FriendCountText();

    // Page tabs and buttons bound on the template.
    void OnFriendPageSelected();
    void OnNewFriendPageSelected();
    void OnRemoveFriendButtonClicked();
    void OnAddNewFriendButtonClicked();

    // The grid's fill callback: an entry from the pool for the slot.
    void DisplayFriend(GUI_ScrollItem* item);
    void OnFriendItemSelected(GUI_Social_FriendItem* item);
    // Two positions of the page's list: a record ranks above a missing one;
    // online above offline, then the higher level (each −1, 0 or 1).
    int CompareComponent(int item1Index, int item2Index) const;
    // The detail panel of a record, or emptied for none.
    void RefreshPlayerSimpleInfo(const gateproto::FriendInfo* info);
    void RefreshFriendCount();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void OnCurrentFriendListChange();
    void OnNewFriendListChange();
    void ClearGrid();
    // One entry per record of the list, sorted, the content sized to hold them.
    void FillGrid(int count);
    const gateproto::FriendInfo* RecordAt(int position) const;

    GUI_SocialNameFit _DetailNameFit;
};
