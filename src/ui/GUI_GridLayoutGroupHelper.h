#pragma once

#include "ui/GUI_GroupLayoutHelper.h"

// The helper of a grid list: scrolls the row (fixed column count) or the
// column (fixed row count) of a slot into view.
class GUI_GridLayoutGroupHelper : public GUI_GroupLayoutHelper {
public:
    Engine::GridLayoutGroup* Grid() const { return _Grid.Get(); }

    // a ÷ b, plus 1 when the remainder is positive.
    static int Ceil(int a, int b);
    // Height of rows `row` … totalRowCount − 1 with the spacing between them.
    float GetTargetHight(int row, int totalRowCount) const;
    float GetTargetWidth(int col, int totalColCount) const;
    static int GetRange(int index, int rangeLimit, int& rangeValue);
    GUI_ScrollItem* LocateAtIndex(int index) override;

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::GridLayoutGroup> _Grid;
};
