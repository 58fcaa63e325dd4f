#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/GUI_ToggleItem.h"

#include <functional>

// One page of the mode guide: holds a description page's content object and
// the previous-page and next-page buttons (hidden on the first and the last
// page).
class GUI_ModeGuideItem : public GUI_ToggleItem<GUI_ModeGuideItem> {
public:
    using PageAction = std::function<void()>;

    Engine::Ref<Engine::GameObject> PreButtonObject;
    Engine::Ref<Engine::GameObject> PostButtonObject;
    Engine::Ref<Engine::GameObject> DescriptionRoot;

    // Puts the content (none allowed) under DescriptionRoot and keeps the
    // two page actions.
    void ShowModeItem(Engine::GameObject* content, PageAction onPre, PageAction onPost, bool first, bool last);
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    // Gives the content back (it stays alive in the guide) after the base's
    // recycling.
    void OnRecycle() override;

    Engine::GameObject* DescriptionContent() const { return _DescriptionContent.Get(); }

private:
    PageAction _OnPre;
    PageAction _OnPost;
    Engine::Ref<Engine::GameObject> _DescriptionContent;
};
