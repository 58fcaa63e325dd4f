/*
 * Keeps a scroll view's content filled with one light slot object per data item and decides which
 * slots are told to carry a row. Awake looks up the content, its layout group and the scroll view,
 * so it has to run before any fill. A fill takes slots from the pool, rebuilds the layout and
 * starts a routine that makes the first visibility pass at the end of the frame; each scroll event
 * then repeats that pass. Sorting moves data indices between slots and leaves the slot objects
 * where they are.
 */
#include "ui/GUI_GroupLayoutHelper.h"

#include "ui/GUI_Root.h"
#include "ui/GUI_Tools.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransformUtility.h"
#include "engine/Template.h"

#include <utility>

namespace {
// The slot is described in code, so it needs no template asset; the JSON is built once and shared
// by every helper.
std::shared_ptr<Engine::Template> SlotTemplate()
{
    static const nlohmann::json object = {
        {"name", "ScrollItem"},
        {"components", nlohmann::json::array({{{"class", "RectTransform"}}, {{"class", "GUI_ScrollItem"}}})},
    };
    return std::make_shared<Engine::Template>("ScrollItem", object);
}
} // namespace

GUI_GroupLayoutHelper::~GUI_GroupLayoutHelper()
{
    // The listener captures this, so it must go before the helper does, or a scroll view that
    // lives on would call into a destroyed object.
    if (Engine::ScrollRect* scroll = _ScrollRectComponent.Get())
        scroll->OnValueChanged().Remove(scrollToken_);
}

void GUI_GroupLayoutHelper::Awake()
{
    // The references are looked up first, so a derived OnAwake can already use them.
    InitHelper();
    OnAwake();
}

void GUI_GroupLayoutHelper::InitHelper()
{
    // The pool starts empty and grows one slot at a time as FillItem asks for them.
    _ScrollItemPool = std::make_unique<GUI_LogicObjectPool>(SlotTemplate(), 0, 1);
    if (Engine::Transform* content = transform()->Find("Viewport/Content")) {
        _LayoutComponent = content->gameObject()->GetComponent<Engine::LayoutGroup>();
        _ContentRect = content->gameObject()->GetComponent<Engine::RectTransform>();
        if (!_LayoutComponent)
            Engine::Debug::LogError(DebugName() + ": child \"Viewport/Content\" has no layout group");
    } else {
        Engine::Debug::LogError(DebugName() + ": no child \"Viewport/Content\"");
    }
    _ScrollRectComponent = GetComponent<Engine::ScrollRect>();
    if (Engine::ScrollRect* scroll = _ScrollRectComponent.Get()) {
        scrollToken_ = scroll->OnValueChanged().Add([this](Engine::Vector2 v) { OnScroll(v); }, this);
        _ViewRect = scroll->ViewRect();
    } else {
        Engine::Debug::LogError(DebugName() + ": no ScrollRect on the object");
    }
    if (!ScrollCullRect)
        Engine::Debug::LogError(DebugName() + ": field ScrollCullRect is not set");
}

const Engine::Camera* GUI_GroupLayoutHelper::UiCamera()
{
    GUI_Root* root = GUI_Root::Instance();
    return root != nullptr ? root->UICamera() : nullptr;
}

std::vector<GUI_ScrollItem*> GUI_GroupLayoutHelper::ScrollItems() const
{
    // Slots whose object is gone are skipped, so the result can be shorter than ItemCount and its
    // positions need not match GetAtIndex.
    std::vector<GUI_ScrollItem*> out;
    for (const auto& r : _ScrollItems)
        if (GUI_ScrollItem* s = r.Get())
            out.push_back(s);
    return out;
}

void GUI_GroupLayoutHelper::FillPage(int totalCount)
{
    Clear();
    for (int i = 0; i < totalCount; ++i)
        FillItem(i);
    FillItemEnd();
}

void GUI_GroupLayoutHelper::FillItem(int index)
{
    if (!_LayoutComponent || !_ContentRect) {
        Engine::Debug::LogError(DebugName() + ": cannot take slots without \"Viewport/Content\" and its layout group");
        return;
    }
    if (!_ScrollItemPool)
        return;
    auto* slot = dynamic_cast<GUI_ScrollItem*>(_ScrollItemPool->GetOneLogicComponent());
    if (slot == nullptr)
        return;
    slot->AnchorItem(index, _ScrollAction, this);
    GUI_Tools::ObjectTool::AddUIChild(_ContentRect->gameObject(), slot->gameObject(), false);
    if (UseConfigCellSize) {
        if (Engine::LayoutElement* layout = slot->ItemLayout()) {
            layout->PreferredHeight = CellSize.y;
            layout->PreferredWidth = CellSize.x;
        }
    }
    _ScrollItems.emplace_back(slot);
    OnFillItem(slot);
}

void GUI_GroupLayoutHelper::FillItemEnd()
{
    // The hook runs before the rebuild, so layout changes a derived class makes in it are part of
    // the same pass.
    OnFillItemEnd();
    if (Engine::RectTransform* content = _ContentRect.Get())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    StartRoutine(UpdateItems());
}

Engine::Routine GUI_GroupLayoutHelper::UpdateItems()
{
    co_await Engine::WaitForEndOfFrame{};
    RefreshItems();
}

void GUI_GroupLayoutHelper::Clear()
{
    // The loop walks a copy of the list. Recycling sends the slots back to the pool, where the
    // next fill finds them again.
    for (GUI_ScrollItem* slot : ScrollItems())
        slot->Recycle();
    _ScrollItems.clear();
}

void GUI_GroupLayoutHelper::RefreshItems()
{
    Engine::RectTransform* cull = ScrollCullRect.Get();
    // Without a cull rectangle no slot is told to enter or leave.
    if (cull == nullptr)
        return;
    const Engine::Camera* camera = UiCamera();
    for (GUI_ScrollItem* slot : ScrollItems()) {
        // One point stands for the whole slot: a large slot that still overlaps the rectangle
        // counts as outside once its position has left it.
        Engine::Vector2 screen =
            Engine::RectTransformUtility::WorldToScreenPoint(camera, slot->transform()->Position());
        if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*cull, screen, camera))
            slot->OnEnterScrollView();
        else
            slot->OnOutScrollView();
    }
}

void GUI_GroupLayoutHelper::OnScroll(Engine::Vector2) { RefreshItems(); }

void GUI_GroupLayoutHelper::RefreshPageData()
{
    for (GUI_ScrollItem* slot : ScrollItems())
        slot->RefreshObject();
}

void GUI_GroupLayoutHelper::RefreshDisplay() { RefreshPageData(); }

void GUI_GroupLayoutHelper::ResetDisplay()
{
    for (GUI_ScrollItem* slot : ScrollItems())
        slot->ResetDisplay();
}

void GUI_GroupLayoutHelper::Sort(const CompareComponent& compareFunc, bool decrease)
{
    if (!compareFunc)
        return;
    ResetDisplay();
    std::vector<GUI_ScrollItem*> slots = ScrollItems();
    const int count = static_cast<int>(slots.size());
    // Each pass picks the best remaining data index and swaps it into slot s. For values 30, 10,
    // 20 in ascending order the slots' indices go from 0, 1, 2 to 1, 0, 2 and then to 1, 2, 0.
    for (int s = 0; s < count; ++s) {
        int best = s;
        for (int i = s + 1; i < count; ++i) {
            int result = compareFunc(slots[best]->LogicIndex(), slots[i]->LogicIndex());
            if (decrease ? result < 0 : result > 0)
                best = i;
        }
        if (best != s) {
            int a = slots[s]->LogicIndex();
            slots[s]->AnchorLogic(slots[best]->LogicIndex());
            slots[best]->AnchorLogic(a);
        }
    }
    RefreshItems();
}

GUI_ScrollItem* GUI_GroupLayoutHelper::GetAtIndex(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    // This is also null for a valid index whose slot object has been destroyed.
    return _ScrollItems[static_cast<std::size_t>(index)].Get();
}
