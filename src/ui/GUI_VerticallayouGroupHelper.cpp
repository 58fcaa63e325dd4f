/*
 * Measures a vertical list from its last slot upward and uses that height both to size the content
 * and to scroll. RefreshLayout runs once the items are filled; LocateAtIndex reads the content
 * height it set, so it relies on that being up to date.
 */
#include "ui/GUI_VerticallayouGroupHelper.h"

#include "engine/LayoutUtility.h"

#include <algorithm>

void GUI_VerticallayouGroupHelper::OnAwake()
{
    _VerticalLayout = dynamic_cast<Engine::VerticalLayoutGroup*>(LayoutComponent());
}

float GUI_VerticallayouGroupHelper::GetLayoutHight(int targetIndex) const
{
    const int count = ItemCount();
    if (count == 0 || targetIndex > count - 1)
        return 0.0f;
    const float spacing = _VerticalLayout ? _VerticalLayout->Spacing : 0.0f;
    float sum = 0.0f;
    // Three slots of 100 with spacing 10 add up to 330; the surplus gap is taken off below, giving
    // 320.
    for (int i = count - 1; i >= std::max(targetIndex, 0); --i) {
        float height = 0.0f;
        if (GUI_ScrollItem* slot = GetAtIndex(i); slot != nullptr && slot->CachedRectTransform() != nullptr)
            height = Engine::LayoutUtility::GetPreferredHeight(*slot->CachedRectTransform());
        sum += height + spacing;
    }
    if (sum > 0.0f)
        sum -= spacing;
    return sum;
}

void GUI_VerticallayouGroupHelper::RefreshLayout()
{
    Engine::RectTransform* content = ContentRect();
    Engine::RectTransform* view = ViewRect();
    if (!_VerticalLayout || content == nullptr)
        return;
    float h = GetLayoutHight(0);
    if (view != nullptr)
        h = std::max(h, view->Size().y);
    const float old = content->Size().y;
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h);
    Engine::Vector2 p = content->AnchoredPosition();
    // With a centred pivot a resize moves both edges, so this shift holds the top edge still: from
    // 300 to 500, y drops by 100.
    p.y += -(h - old) * 0.5f;
    content->SetAnchoredPosition(p);
}

GUI_ScrollItem* GUI_VerticallayouGroupHelper::LocateAtIndex(int index)
{
    GUI_ScrollItem* slot = GetAtIndex(index);
    if (slot == nullptr)
        return nullptr;
    Engine::RectTransform* content = ContentRect();
    Engine::RectTransform* view = ViewRect();
    Engine::ScrollRect* scroll = ScrollRectComponent();
    if (content == nullptr || view == nullptr || scroll == nullptr)
        return slot;
    const float contentHeight = content->Size().y;
    const float viewHeight = view->Size().y;
    if (contentHeight > viewHeight) {
        const float hidden = contentHeight - viewHeight;
        // Aligns the slot's top with the view's top where possible: content 1000, view 400 and 700
        // from slot to end give 300 of 600, position 0.5.
        const float c = std::clamp(GetLayoutHight(index) - viewHeight, 0.0f, hidden);
        scroll->SetVerticalNormalizedPosition(std::clamp(c / hidden, 0.0f, 1.0f));
    }
    return slot;
}
