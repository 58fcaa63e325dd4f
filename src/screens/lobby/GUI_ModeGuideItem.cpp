/*
 * Fills a guide page in ShowModeItem, forwards its two buttons to the stored actions, and empties
 * the page in OnRecycle so that it can be shown again with other content.
 */
#include "screens/lobby/GUI_ModeGuideItem.h"

#include "engine/Transform.h"
#include "ui/GUI_Tools.h"

void GUI_ModeGuideItem::ShowModeItem(Engine::GameObject* content, PageAction onPre, PageAction onPost, bool first,
                                     bool last)
{
    _OnPre = std::move(onPre);
    _OnPost = std::move(onPost);
    _DescriptionContent = content;
    if (content != nullptr && DescriptionRoot)
        GUI_Tools::ObjectTool::AddUIChild(DescriptionRoot.Get(), content, false);
    GUI_Tools::ObjectTool::ActiveObject(PreButtonObject.Get(), !first);
    GUI_Tools::ObjectTool::ActiveObject(PostButtonObject.Get(), !last);
}

void GUI_ModeGuideItem::OnLeftButtonClicked()
{
    if (_OnPre)
        _OnPre();
}

void GUI_ModeGuideItem::OnRightButtonClicked()
{
    if (_OnPost)
        _OnPost();
}

void GUI_ModeGuideItem::OnRecycle()
{
    GUI_ToggleItem<GUI_ModeGuideItem>::OnRecycle();
    // Detached while the reference still holds it; otherwise the content would stay under the
    // recycled page, next to whatever is added there later.
    if (Engine::GameObject* content = _DescriptionContent.Get())
        content->transform()->SetParent(nullptr, true);
    _DescriptionContent = nullptr;
    _OnPre = nullptr;
    _OnPost = nullptr;
}
