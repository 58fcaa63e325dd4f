#pragma once

#include "ui/GUI_IntEvent.h"
#include "ui/GUI_ToggleItem.h"

// A page tab: reports its ToggleIndex through the events wired in the
// window template instead of the item callbacks.
class GUI_ExtendToggleItem : public GUI_ToggleItem<GUI_ExtendToggleItem> {
public:
    GUI_IntEvent OnSelectItem;
    GUI_IntEvent OnDeSelectItem;

    void OnSelected() override { OnSelectItem.Invoke(ToggleIndex); }
    void OnDeSelected() override { OnDeSelectItem.Invoke(ToggleIndex); }
};
