#pragma once

#include "ui/GUI_LogicObject.h"

#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

#include <functional>

class GUI_GroupLayoutHelper;

// One slot of a pooled list: an empty rectangle that the content's layout
// group places. A row object (a logic object of the owner's pool) is
// attached to it while the slot lies inside the helper's cull rectangle.
class GUI_ScrollItem : public GUI_LogicObject {
public:
    using ScrollAction = std::function<void(GUI_ScrollItem*)>;

    // The slot's position in the helper's list, −1 while pooled.
    int _ItemIndex = -1;
    ScrollAction _ScrollAction;
    GUI_GroupLayoutHelper* LayouController = nullptr;

    // The data index shown; sorting changes it, not _ItemIndex.
    int LogicIndex() const { return _LogicIndex; }
    GUI_LogicObject* LogicObject() const { return _LogicObject.Get(); }
    Engine::RectTransform* CachedRectTransform() const { return _CachedRectTransform.Get(); }
    Engine::LayoutElement* ItemLayout() const { return _ItemLayout.Get(); }

    void OnInit() override;
    void OnRecycle() override;
    void RefreshObject() override;

    // Attaches a row (none allowed) as a UI child of the slot.
    void SetTarget(GUI_LogicObject* logicObject);
    void AnchorItem(int itemIndex, ScrollAction action, GUI_GroupLayoutHelper* helper);
    void AnchorLogic(int logicIndex) { _LogicIndex = logicIndex; }
    // Asks the owner for a row when it has none.
    void OnEnterScrollView();
    // Gives its row back.
    void OnOutScrollView();
    void ResetDisplay();
    void SetDirty();
    GUI_ScrollItem* FocusOn();

private:
    int _LogicIndex = -1;
    Engine::Ref<GUI_LogicObject> _LogicObject;
    Engine::Ref<Engine::RectTransform> _CachedRectTransform;
    Engine::Ref<Engine::LayoutElement> _ItemLayout;
};
