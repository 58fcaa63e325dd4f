/*
 * Computes the sizes that rows, columns and grids ask for, and places their children. For each
 * axis CalculateLayoutInput stores minimum, preferred and flexible totals, padding included, and
 * SetLayout then divides the group's actual rectangle. Rows and columns share one implementation
 * that reads those totals back, so their sizes must be computed before SetLayout runs on the same
 * axis. Positions run from the group's top left corner, growing right and down, and are turned
 * into anchored positions in SetChildAlongAxis.
 */
#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

RectTransform* LayoutGroup::Rect() const { return gameObject()->GetComponent<RectTransform>(); }

// Both passes call this afresh, and the result keeps the order of the transform's children, which
// decides the order in a row, column or grid. Children without a RectTransform are dropped.
std::vector<RectTransform*> LayoutGroup::Children() const
{
    std::vector<RectTransform*> children;
    for (Transform* t : transform()->Children()) {
        GameObject* o = t->gameObject();
        auto* rect = o->GetComponent<RectTransform>();
        if (rect != nullptr && o->ActiveSelf() && !LayoutUtility::IgnoresLayout(*rect))
            children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible)
{
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Treats the alignment's number as a cell in a grid three wide: the remainder is the column, the
// quotient the row. The result is 0, 0.5 or 1 for start, middle or end; a value of 5 gives 1
// horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const
{
    int a = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80, so
// centred content starts at 10 + 40 = 50. If the content is too large the surplus is negative, and
// any alignment other than start moves it back before the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    float available = axis == 0 ? Rect()->Size().x : Rect()->Size().y;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? Padding.left : Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    Vector2 delta = child.SizeDelta();
    (axis == 0 ? delta.x : delta.y) = size;
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(delta);
    // Runs after the new size is stored, because the position is worked out from SizeDelta.
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 p = child.AnchoredPosition();
    Vector2 size = child.SizeDelta();
    // Position is the child's near edge, while the anchored position refers to its pivot, so the
    // pivot's share of the size is added. Vertically the sign flips because positions here grow
    // downwards: position 10, height 40 and pivot 0.5 give -10 - 20 = -30.
    if (axis == 0)
        p.x = position + size.x * child.Pivot().x;
    else
        p.y = -position - size.y * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(p);
}

// An uncontrolled child reports its present size as both minimum and preferred. Forced expansion
// raises the flexible size to at least 1 even then, so such a child still gets a share of spare
// room as a wider slot, though its own size stays.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control, bool expand,
                                                 float& min, float& preferred, float& flexible) const
{
    if (!control) {
        min = preferred = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float combinedPadding = static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when this axis runs across the stacking direction: widths in a column, heights in a
    // row. There the largest child decides the totals; along the stacking direction the children
    // add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*children[i], axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Spacing goes between children only. Two children of 50 with spacing 10 and combined
            // padding 20 total 20 + 50 + 60 = 130.
            totalMin += min + (i > 0 ? Spacing : 0.0f);
            totalPreferred += preferred + (i > 0 ? Spacing : 0.0f);
            totalFlexible += flexible;
        }
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    float size = axis == 0 ? Rect()->Size().x : Rect()->Size().y;
    bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = Children();
    float padding = static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned within its slot: a slot of
                // 100 and an own size of 60, centred, shift it by 20.
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding.left : Padding.top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // When nothing can stretch, the whole block moves by the alignment. Padding is taken off
        // the total because StartOffset adds it again. Otherwise the spare room is shared by
        // flexible size: 60 spare over a total of 3 gives 20 per unit.
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = StartOffset(axis, TotalPreferredSize(axis) - padding);
        else if (TotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    float lerp = 0.0f;
    // Below the preferred total, children shrink towards their minimum in step. Totals of 100 and
    // 200 in a size of 150 give 0.5, so a child with minimum 20 and preferred 60 gets 40. The test
    // avoids dividing by zero when both totals are equal.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        lerp = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot rather than the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + Spacing;
    }
}

void GridLayoutGroup::CalculateLayoutInput(int axis)
{
    int n = static_cast<int>(Children().size());
    auto ceilDiv = [](int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; };
    int count = std::max(ConstraintCount, 1);
    if (axis == 0) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (ConstraintType == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (ConstraintType == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, count);
        } else {
            // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum
            // stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        float pad = static_cast<float>(Padding.Horizontal());
        // Each column is counted with a spacing after it and the last spacing is taken off: 3
        // columns of 100 with spacing 10 need 320 plus padding.
        SetTotals(0, pad + (CellSize.x + Spacing.x) * static_cast<float>(minColumns) - Spacing.x,
                  pad + (CellSize.x + Spacing.x) * static_cast<float>(preferredColumns) - Spacing.x, -1.0f);
        return;
    }
    int minRows = 1;
    if (ConstraintType == Constraint::FixedColumnCount) {
        minRows = ceilDiv(n, count);
    } else if (ConstraintType == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Reads the width assigned in the horizontal pass, so the row count is right only once
        // widths have been laid out.
        float width = Rect()->Size().x;
        int perRow = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(Padding.Horizontal()) + Spacing.x + 0.001f) /
                                           (CellSize.x + Spacing.x))));
        minRows = ceilDiv(n, perRow);
    }
    float pad = static_cast<float>(Padding.Vertical());
    float min = pad + (CellSize.y + Spacing.y) * static_cast<float>(minRows) - Spacing.y;
    SetTotals(1, min, min, -1.0f);
}

void GridLayoutGroup::SetLayout(int axis)
{
    std::vector<RectTransform*> children = Children();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first; positions come with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(CellSize);
        }
        return;
    }
    Vector2 size = Rect()->Size();
    int cellsX = 1;
    int cellsY = 1;
    int count = std::max(ConstraintCount, 1);
    if (ConstraintType == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX)
            cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (ConstraintType == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY)
            cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        // Counts whole cells that fit, at least one. Room 320 with cells of 100 and spacing 10
        // gives 330 / 110 = 3; the small addition keeps rounding error from losing a cell that
        // fits exactly.
        auto fit = [](float room, float cell, float spacing) {
            return cell + spacing <= 0.0f
                       ? INT_MAX
                       : std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
        };
        cellsX = fit(size.x - static_cast<float>(Padding.Horizontal()), CellSize.x, Spacing.x);
        cellsY = fit(size.y - static_cast<float>(Padding.Vertical()), CellSize.y, Spacing.y);
    }
    // Splits the corner's number into a right bit and a bottom bit, so the Corner values must keep
    // their numbering: LowerLeft, 2, gives 0 and 1.
    int cornerX = static_cast<int>(StartCorner) % 2;
    int cornerY = static_cast<int>(StartCorner) / 2;
    int perMain = 0;
    int actualX = 0;
    int actualY = 0;
    auto ceilDiv = [](int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; };
    // perMain is the number of cells in a line before wrapping. The actual counts are cut down to
    // what the children need, so that alignment ignores empty lines: 5 children in a fit of 3 by 4
    // use 3 by 2.
    if (StartAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, std::max(n, 1));
        actualY = std::clamp(cellsY, 1, std::max(ceilDiv(n, perMain), 1));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(n, 1));
        actualX = std::clamp(cellsX, 1, std::max(ceilDiv(n, perMain), 1));
    }
    Vector2 required{static_cast<float>(actualX) * CellSize.x + static_cast<float>(actualX - 1) * Spacing.x,
                     static_cast<float>(actualY) * CellSize.y + static_cast<float>(actualY - 1) * Spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 4 lands at x 1, y 1. A right or bottom start corner then mirrors
        // the index within the used cells, so with 2 rows y becomes 0.
        int x = StartAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = StartAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (CellSize.x + Spacing.x) * static_cast<float>(x), CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (CellSize.y + Spacing.y) * static_cast<float>(y), CellSize.y);
    }
}

} // namespace Engine
