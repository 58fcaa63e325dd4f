#pragma once

#include "screens/lobby/E_GUI_Social_PageType.h"
#include "screens/lobby/GUI_SocialNameFit.h"
#include "ui/GUI_MutexCouple.h"
#include "ui/GUI_PlayerMetaInfo.h"
#include "ui/GUI_RankTitleInfo.h"
#include "ui/GUI_ToggleItem.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

#include "gateproto/gateproto.pb.h"

#include <optional>
#include <string>

// One entry of the friends window's grid (template
// "GUI/UIPrefab/Social_FriendItem"): a friend or an applicant, by position
// in the page's list of the social data. The entry keeps a copy of the
// record it shows until it is recycled; its buttons act on that record.
class GUI_Social_FriendItem : public GUI_ToggleItem<GUI_Social_FriendItem> {
public:
    static constexpr const char* TemplatePath = "GUI/UIPrefab/Social_FriendItem";

    GUI_PlayerMetaInfo PlayerMetaInfo;
    GUI_RankTitleInfo RankTitleInfo;
    Engine::Ref<Engine::GameObject> AgreeButtonObject;
    Engine::Ref<Engine::GameObject> RefuseButtonObject;
    Engine::Ref<Engine::GameObject> RemoveButtonObject;
    GUI_MutexCouple OnLineState; // positive side online, negative side offline
    std::optional<gateproto::FriendInfo> FriendSimpleInfo;
    std::string _DeleteConfirmMessage;

    // Shows the record at `position` of the page's list: the applications
    // on the applications page, the friends otherwise.
    void ShowFriend(int position, E_GUI_Social_PageType pageType, OnToggleItemSelected onSelected);

    void OnAgreeButtonClicked();
    void OnRefuseButtonClicked();
    // Asks to confirm; the confirmation deletes the friend shown when the
    // button was pressed.
    void OnRemoveButtonClicked();

    void OnRecycle() override;

private:
    static void ShowButton(const Engine::Ref<Engine::GameObject>& button, bool shown);

    GUI_SocialNameFit _NameFit;
};
