#pragma once

#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_Window.h"

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/ToggleGroup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUI_HeadIconItem;
class GUI_ScrollItem;

// The naming window ("EditPlayerInfoUI"): a grid of head icons and a name
// field; confirming sends the name and the icon change. Opened at the end
// of the tutorial it is in the guiding mode: it starts with an empty name,
// cannot be closed, and after both changes are accepted it reports the end
// of the tutorial, whose acceptance loads the lobby.
//
// A refused name or icon change lowers the waiting overlay this window
// raised for it and leaves the window open for another try; a refused or
// lost end of the tutorial puts the guiding mode back, so the next
// confirmation sends the changes and the end again.
class GUI_EditPlayerInfoUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "EditPlayerInfoUI";
    static constexpr const char* HeadIconItemPath = "GUI/UIPrefab/HeadIcon_Item";
    // The name limit while the defaults give none.
    static constexpr int DefaultNameMaxNum = 14;

    Engine::Ref<GUI_GridLayoutGroupHelper> GridLayoutHelper;
    Engine::Ref<Engine::ToggleGroup> ItemToggleGroup;
    Engine::Ref<Engine::InputField> NikeName;
    Engine::Ref<Engine::GameObject> CloseButton;

    std::unique_ptr<GUI_LogicObjectPool> _HeadIconItemPool;
    Engine::Ref<GUI_HeadIconItem> _CurrentHeadIcon;
    bool _GuidingNewbe = false;
    int _RequestCount = 0;

    // The characters (16-bit units) a name may have: "NameMaxNum" of the
    // defaults, 14 when it gives none.
    static int NameMaxNum();

    // Bound on the template.
    void OnRandomNameClicked();
    void OnNameInputChange(const std::string& text);
    void OnConfirmPlayerInfo();

    // The guiding mode: no close button.
    void SetGuidingTag();

    void DisplayHeadIconItem(GUI_ScrollItem* scrollItem);
    void ShowHeadIconItem(GUI_HeadIconItem* item, int iconId);
    void OnHeadIconSelected(GUI_HeadIconItem* item);
    void OnHeadIconDeSelected(GUI_HeadIconItem* item);

    void OnChangePlayerNikeNameRsp();
    void OnChangePlayerHeadIconRsp();
    void TryBackToMainUI();
    void GuideBackToMainCity();

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // An answer with a non-zero result, from the network layer.
    void OnProtocolResultError(std::uint32_t command, std::uint16_t result);
    // Requests that could not be sent or timed out, from the network layer.
    void OnSendProtocolError(const std::vector<std::uint32_t>& commands);
    void OnChangeRefused();
    // The end of the tutorial was refused or lost: the guiding mode is back.
    void OnGuideEndLost();

    bool changeRefused_ = false;  // a change of the current confirmation was refused
    bool endRequestSent_ = false; // the end of the tutorial waits for its answer
};
