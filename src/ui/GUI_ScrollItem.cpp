/*
 * Ties a list slot to a row that comes and goes: AnchorItem gives the slot its place, callback and
 * helper, entering the view runs the callback while no row is attached, and leaving it recycles
 * the row. Recycling the slot gives up its row as well as its place.
 */
#include "ui/GUI_ScrollItem.h"

#include "ui/GUI_GroupLayoutHelper.h"
#include "ui/GUI_Tools.h"

#include "engine/GameObject.h"

void GUI_ScrollItem::OnInit()
{
    auto* rect = GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        rect = gameObject()->AddComponent<Engine::RectTransform>();
    _CachedRectTransform = rect;
    _ItemLayout = gameObject()->AddComponent<Engine::LayoutElement>();
}

void GUI_ScrollItem::OnRecycle()
{
    LayouController = nullptr;
    _ItemIndex = -1;
    _LogicIndex = -1;
    if (GUI_LogicObject* row = _LogicObject.Get())
        row->Recycle();
    _LogicObject = nullptr;
}

void GUI_ScrollItem::RefreshObject()
{
    if (GUI_LogicObject* row = _LogicObject.Get())
        row->RefreshObject();
}

void GUI_ScrollItem::SetTarget(GUI_LogicObject* logicObject)
{
    _LogicObject = logicObject;
    if (logicObject != nullptr)
        GUI_Tools::ObjectTool::AddUIChild(gameObject(), logicObject->gameObject(), false);
}

void GUI_ScrollItem::AnchorItem(int itemIndex, ScrollAction action, GUI_GroupLayoutHelper* helper)
{
    _ItemIndex = itemIndex;
    _LogicIndex = itemIndex;
    _LogicObject = nullptr;
    _ScrollAction = std::move(action);
    LayouController = helper;
}

void GUI_ScrollItem::OnEnterScrollView()
{
    if (_ScrollAction && _LogicObject.Get() == nullptr)
        _ScrollAction(this);
}

void GUI_ScrollItem::OnOutScrollView()
{
    if (GUI_LogicObject* row = _LogicObject.Get()) {
        row->Recycle();
        _LogicObject = nullptr;
    }
}

// Undoes a sort: slot 2 showing data index 7 returns to 2, and its row is given back so that the
// next entry requests one for the restored index.
void GUI_ScrollItem::ResetDisplay()
{
    OnOutScrollView();
    _LogicIndex = _ItemIndex;
}

void GUI_ScrollItem::SetDirty()
{
    if (LayouController != nullptr)
        LayouController->RefreshLayout();
}

GUI_ScrollItem* GUI_ScrollItem::FocusOn()
{
    if (LayouController == nullptr)
        return nullptr;
    // Passes the slot's current place among its siblings, not _ItemIndex.
    return LayouController->LocateAtIndex(transform()->GetSiblingIndex());
}
