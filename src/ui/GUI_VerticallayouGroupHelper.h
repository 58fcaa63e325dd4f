#pragma once

#include "ui/GUI_GroupLayoutHelper.h"

// The helper of a vertical list: sizes the content to its slots (at least
// the view's height) and scrolls a slot into view.
class GUI_VerticallayouGroupHelper : public GUI_GroupLayoutHelper {
public:
    Engine::VerticalLayoutGroup* VerticalLayout() const { return _VerticalLayout.Get(); }

    // Height of the slots from the last down to `targetIndex`, with the
    // spacing between them (the layout's margins are not counted).
    float GetLayoutHight(int targetIndex) const;
    void RefreshLayout() override;
    GUI_ScrollItem* LocateAtIndex(int index) override;

protected:
    void OnAwake() override;
    void OnFillItemEnd() override { RefreshLayout(); }

private:
    Engine::Ref<Engine::VerticalLayoutGroup> _VerticalLayout;
};
