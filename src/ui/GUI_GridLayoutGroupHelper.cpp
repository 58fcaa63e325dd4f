/*
 * Works out distances in a grid with a fixed number of columns or rows, and sets the scroll
 * position when an item is located by index. The grid's cell size, spacing and constraint count
 * feed all the sums.
 */
#include "ui/GUI_GridLayoutGroupHelper.h"

#include <algorithm>

// The cast gives null for any other layout, so each use of _Grid tests it first.
void GUI_GridLayoutGroupHelper::OnAwake() { _Grid = dynamic_cast<Engine::GridLayoutGroup*>(LayoutComponent()); }

// Rounds up for non-negative input: 7 by 3 gives 3, and 6 by 3 gives 2. A zero divisor gives 0.
int GUI_GridLayoutGroupHelper::Ceil(int a, int b)
{
    if (b == 0)
        return 0;
    return a / b + (a % b > 0 ? 1 : 0);
}

int GUI_GridLayoutGroupHelper::GetRange(int index, int rangeLimit, int& rangeValue)
{
    rangeValue = rangeLimit != 0 ? index % rangeLimit : 0;
    return Ceil(index, rangeLimit);
}

// Measures from the start of the row to the end of the last one, without a trailing gap: with
// cells of 90, spacing 10 and four rows, row 1 gives 3 * 100 - 10 = 290.
float GUI_GridLayoutGroupHelper::GetTargetHight(int row, int totalRowCount) const
{
    if (!_Grid || totalRowCount < 1 || row > totalRowCount - 1)
        return 0.0f;
    return static_cast<float>(totalRowCount - row) * (_Grid->CellSize.y + _Grid->Spacing.y) - _Grid->Spacing.y;
}

float GUI_GridLayoutGroupHelper::GetTargetWidth(int col, int totalColCount) const
{
    if (!_Grid || totalColCount < 1 || col > totalColCount - 1)
        return 0.0f;
    return static_cast<float>(totalColCount - col) * (_Grid->CellSize.x + _Grid->Spacing.x) - _Grid->Spacing.x;
}

GUI_ScrollItem* GUI_GridLayoutGroupHelper::LocateAtIndex(int index)
{
    GUI_ScrollItem* slot = GetAtIndex(index);
    if (slot == nullptr)
        return nullptr;
    Engine::RectTransform* content = ContentRect();
    Engine::RectTransform* view = ViewRect();
    Engine::ScrollRect* scroll = ScrollRectComponent();
    if (!_Grid || content == nullptr || view == nullptr || scroll == nullptr)
        return slot;
    const int n = _Grid->ConstraintCount;
    const int total = ItemCount();
    switch (_Grid->ConstraintType) {
    case Engine::GridLayoutGroup::Constraint::FixedColumnCount: {
        const float t = GetTargetHight(Ceil(index, n), Ceil(total, n));
        const float contentHeight = content->Size().y;
        const float viewHeight = view->Size().y;
        // Only content larger than the view can scroll, and the test also keeps hidden above zero
        // for the division below.
        if (contentHeight > viewHeight) {
            const float hidden = contentHeight - viewHeight;
            const float c = std::clamp(t - viewHeight, 0.0f, hidden);
            scroll->SetVerticalNormalizedPosition(std::clamp(1.0f - c / hidden, 0.0f, 1.0f));
        }
        break;
    }
    case Engine::GridLayoutGroup::Constraint::FixedRowCount: {
        const float t = GetTargetWidth(Ceil(index, n), Ceil(total, n));
        const float contentWidth = content->Size().x;
        const float viewWidth = view->Size().x;
        if (contentWidth > viewWidth) {
            const float hidden = contentWidth - viewWidth;
            const float c = std::clamp(t - viewWidth, 0.0f, hidden);
            scroll->SetHorizontalNormalizedPosition(std::clamp(1.0f - c / hidden, 0.0f, 1.0f));
        }
        break;
    }
    // Without a fixed count the scroll position is left alone, and the slot is still returned.
    case Engine::GridLayoutGroup::Constraint::Flexible: break;
    }
    return slot;
}
