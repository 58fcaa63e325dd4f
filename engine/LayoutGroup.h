#pragma once

#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

#include <vector>

namespace Engine {

class RectTransform;

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children of its object
// (those not ignoring layout) inside its rectangle less the padding, and
// computes the sizes it asks of its own parent. Children it places get
// anchors at the top left of the group. Layouts run in two passes, widths
// then heights, each sizes first (deepest groups first) and then positions
// (outermost first): LayoutRebuilder.
class LayoutGroup : public Behaviour {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // The passes (LayoutRebuilder calls them).
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* Rect() const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Start of content of `requiredSpace` along an axis, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// A row or a column of children with spacing; children sized by their
// layout sizes when controlled, stretched over spare room when forced.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;
    bool ChildControlWidth = true;
    bool ChildControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

// Children in cells of one size, filled row by row (or column by column)
// from a start corner; a constraint fixes the column or row count.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing;
    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Constraint ConstraintType = Constraint::Flexible;
    int ConstraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

} // namespace Engine
