#pragma once

#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_ScrollItem.h"

#include "engine/Camera.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"
#include "engine/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

// Compares two data indices: negative, zero or positive.
using CompareComponent = std::function<int(int item1Index, int item2Index)>;

// On a scroll view: fills the content ("Viewport/Content", with a layout
// group) with one empty slot per data item and attaches a row to a slot only
// while the slot's pivot lies inside the cull rectangle. The owner's fill
// callback takes a row from its own pool, calls SetTarget on the slot and
// fills the row for the slot's LogicIndex.
class GUI_GroupLayoutHelper : public Engine::Behaviour {
public:
    ~GUI_GroupLayoutHelper() override;

    bool UseConfigCellSize = false;
    Engine::Vector2 CellSize;
    Engine::Ref<Engine::RectTransform> ScrollCullRect;

    Engine::LayoutGroup* LayoutComponent() const { return _LayoutComponent.Get(); }
    Engine::RectTransform* ContentRect() const { return _ContentRect.Get(); }
    Engine::ScrollRect* ScrollRectComponent() const { return _ScrollRectComponent.Get(); }
    Engine::RectTransform* ViewRect() const { return _ViewRect.Get(); }

    void SetScrollAction(GUI_ScrollItem::ScrollAction action) { _ScrollAction = std::move(action); }
    // Clear, one slot per index 0 … totalCount − 1, then FillItemEnd.
    void FillPage(int totalCount);
    void FillItem(int index);
    // Lays the content out at once and refreshes the slots at the end of
    // this frame.
    void FillItemEnd();
    void Clear();
    // Attaches rows to the slots inside the cull rectangle and gives back
    // the rows of the slots outside it.
    void RefreshItems();
    void OnScroll(Engine::Vector2 value);
    void RefreshPageData();
    void RefreshDisplay();
    void ResetDisplay();
    // Selection sort of the slots' data indices (not stable); ties keep the
    // earlier slot.
    void Sort(const CompareComponent& compareFunc, bool decrease);
    GUI_ScrollItem* GetAtIndex(int index) const;
    int ItemCount() const { return static_cast<int>(_ScrollItems.size()); }
    std::vector<GUI_ScrollItem*> ScrollItems() const;

    virtual void RefreshLayout() {}
    virtual GUI_ScrollItem* LocateAtIndex(int index) = 0;

protected:
    void Awake() override;
    virtual void OnAwake() {}
    virtual void OnFillItem(GUI_ScrollItem*) {}
    virtual void OnFillItemEnd() {}

private:
    void InitHelper();
    Engine::Routine UpdateItems();
    static const Engine::Camera* UiCamera();

    Engine::Ref<Engine::LayoutGroup> _LayoutComponent;
    Engine::Ref<Engine::RectTransform> _ContentRect;
    Engine::Ref<Engine::ScrollRect> _ScrollRectComponent;
    Engine::Ref<Engine::RectTransform> _ViewRect;
    std::vector<Engine::Ref<GUI_ScrollItem>> _ScrollItems;
    std::unique_ptr<GUI_LogicObjectPool> _ScrollItemPool;
    GUI_ScrollItem::ScrollAction _ScrollAction;
    std::uint64_t scrollToken_ = 0;
};
