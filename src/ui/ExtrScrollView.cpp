/*
 * Keeps a long list on screen by turning the scrolled distance into row indices and rebinding a
 * fixed set of row objects to them. ResetScroll must succeed first: it measures one copy of the
 * template, sizes the content and fills the cache, and until then UpdateView does nothing. After
 * that, scroll events call UpdateView directly, while changed ids only raise a flag that
 * LateUpdate handles. Both paths lead to showItems, which places rows from m_curContentRange, the
 * rows the cache now covers.
 */
#include "ui/ExtrScrollView.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

const ExtrScrollView::IndexRange ExtrScrollView::IndexRange::NullRange{-1, -2};

// Moves each end into min..max separately, so a range wholly outside shrinks to the nearest row:
// {-3, -1} in 0..9 becomes {0, 0}. An empty interval, such as 0..-1 for a list without rows, gives
// NullRange and keeps std::clamp from getting reversed bounds.
void ExtrScrollView::IndexRange::Clamp(int min, int max)
{
    if (max < min) {
        *this = NullRange;
        return;
    }
    minIndex = std::clamp(minIndex, min, max);
    maxIndex = std::clamp(maxIndex, min, max);
}

ExtrScrollView::IndexRange ExtrScrollView::IndexRange::Clamp(IndexRange range, int min, int max)
{
    range.Clamp(min, max);
    return range;
}

// NullRange is inside nothing and contains nothing, so UpdateView cannot return early while the
// current range is null.
bool ExtrScrollView::IndexRange::IsInRange(const IndexRange& other) const
{
    if (other == NullRange || *this == NullRange)
        return false;
    return minIndex >= other.minIndex && maxIndex <= other.maxIndex;
}

std::string ExtrScrollView::IndexRange::ToString() const
{
    return "range:(" + std::to_string(minIndex) + "," + std::to_string(maxIndex) + ")";
}

std::vector<ExtrScrollItem*> ExtrScrollView::CacheItems() const
{
    std::vector<ExtrScrollItem*> out;
    for (const auto& r : m_cacheitems)
        if (ExtrScrollItem* item = r.Get())
            out.push_back(item);
    return out;
}

// With both pivots at the top left, UpdateView can read the content's local position as the
// distance scrolled.
void ExtrScrollView::Awake()
{
    if (Engine::RectTransform* content = Content.Get())
        content->SetPivot({0.0f, 1.0f});
    if (Engine::RectTransform* view = ViewRect())
        view->SetPivot({0.0f, 1.0f});
    scrollToken_ = OnValueChanged().Add([this](Engine::Vector2 v) { ScrollChange(v); }, this);
}

void ExtrScrollView::ScrollChange(Engine::Vector2) { UpdateView(); }

void ExtrScrollView::SetConfig(LayoutDirection dir, int cachenum, Layout layout)
{
    if (m_isValid)
        return;
    m_layoutDirection = dir;
    m_cacheNum = cachenum;
    m_layout = layout;
}

void ExtrScrollView::SetItemIds(ItemIds ids)
{
    if (!m_isValid)
        return;
    m_itemIds = std::move(ids);
    _hasItemChanged = true;
}

void ExtrScrollView::Clear()
{
    m_itemPre = nullptr;
    m_itemSize = {};
    m_curContentRange = IndexRange::NullRange;
    // The list is shared with the caller, so the caller sees it emptied too.
    if (m_itemIds)
        m_itemIds->clear();
    _hasItemChanged = false;
    for (const auto& r : m_cacheitems)
        if (ExtrScrollItem* item = r.Get())
            Engine::Destroy(item->gameObject());
    if (Engine::RectTransform* content = Content.Get())
        content->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_cacheitems.clear();
    m_isValid = false;
    m_manager = nullptr;
}

// Takes charge of the copy: one that cannot serve as a row is destroyed here, so callers only test
// for null. The centre pivot matches getPosAtIndex, which returns row centres.
ExtrScrollItem* ExtrScrollView::MakeRow(Engine::GameObject* copy)
{
    if (copy == nullptr)
        return nullptr;
    auto* item = copy->GetComponent<ExtrScrollItem>();
    if (item == nullptr || item->rect() == nullptr) {
        Engine::Debug::LogError(DebugName() + ": row template \"" + (m_itemPre ? m_itemPre->Path() : std::string()) +
                                "\" has no ExtrScrollItem with a RectTransform");
        Engine::Destroy(copy);
        return nullptr;
    }
    Engine::RectTransform* rect = item->rect();
    rect->SetPivot({0.5f, 0.5f});
    // A zero size keeps the template's own. ResetScroll measures the first copy after this, so an
    // assigned size also becomes m_itemSize.
    if (m_assignItemSize != Engine::Vector2{}) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, m_assignItemSize.x);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, m_assignItemSize.y);
    }
    return item;
}

void ExtrScrollView::ResetScroll(ItemIds ids, std::shared_ptr<Engine::Template> pre, Engine::Object* manager)
{
    Clear();
    Engine::RectTransform* view = ViewRect();
    Engine::RectTransform* content = Content.Get();
    if (!pre || view == nullptr || content == nullptr)
        return;
    const Engine::Rect viewRect = view->GetRect();
    // An all-zero view rect ends here with the old rows already gone and the view not valid, so
    // ResetScroll has to be called again.
    if (viewRect.x == 0.0f && viewRect.y == 0.0f && viewRect.width == 0.0f && viewRect.height == 0.0f)
        return;
    m_manager = manager;
    m_itemPre = std::move(pre);
    // The first copy stands for the template: its size is every row's size.
    ExtrScrollItem* first = MakeRow(m_itemPre->Instantiate(content->transform()));
    if (first == nullptr) {
        m_itemPre = nullptr;
        m_manager = nullptr;
        return;
    }
    m_itemIds = ids ? std::move(ids) : std::make_shared<std::vector<int>>();
    m_itemSize = first->rect()->Size();
    m_viewportSize = view->Size();
    // The order matters from here: UpdateView needs m_isValid, and getPosAtIndex reads the
    // content's size, so sizing comes before the first placement.
    m_isValid = true;
    resetContentSize();
    createCacheItems(first->gameObject());
    UpdateView();
}

void ExtrScrollView::resetContentSize()
{
    Engine::RectTransform* content = Content.Get();
    if (content == nullptr)
        return;
    // n rows have n - 1 gaps: 10 rows of 90 with spacing 10 and 5 at both ends need 5 + 5 + (900 +
    // 90) = 1000.
    const float n = static_cast<float>(RowCount());
    const float s = m_layout.spacing;
    const float o = m_layout.originSpace;
    const float t = m_layout.trailSpace;
    float width = 0.0f;
    float height = 0.0f;
    if (m_layoutDirection == LayoutDirection::Vertical) {
        width = m_viewportSize.x;
        height = o + t + (m_itemSize.y * n + s * (n - 1.0f));
    } else {
        width = m_itemSize.x * n + s * (n - 1.0f) + (o + t);
        height = m_viewportSize.y;
    }
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Takes over firstCopy: it becomes the first cached row, or is destroyed when no cache can be
// built.
void ExtrScrollView::createCacheItems(Engine::GameObject* firstCopy)
{
    Engine::RectTransform* content = Content.Get();
    if (!m_cacheitems.empty() || m_itemSize.x == 0.0f || m_itemSize.y == 0.0f || content == nullptr) {
        if (firstCopy != nullptr)
            Engine::Destroy(firstCopy);
        return;
    }
    const bool vertical = m_layoutDirection == LayoutDirection::Vertical;
    const float step = (vertical ? m_itemSize.y : m_itemSize.x) + m_layout.spacing;
    const float length = vertical ? m_viewportSize.y : m_viewportSize.x;
    const int k = step > 0.0f ? static_cast<int>(std::ceil(length / step)) : 0;
    // A viewport of 300 with a step of 100 gives k = 3, but between two steps four rows show, so k
    // + 2 covers them with one to spare.
    const int total = std::max(m_cacheNum, k + 2);
    for (int i = 0; i < total; ++i) {
        ExtrScrollItem* item = nullptr;
        if (i == 0 && firstCopy != nullptr)
            item = firstCopy->GetComponent<ExtrScrollItem>();
        else
            item = MakeRow(m_itemPre->Instantiate(content->transform()));
        if (item == nullptr)
            break;
        item->SetManager(m_manager.Get());
        m_cacheitems.emplace_back(item);
        item->gameObject()->SetActive(false);
    }
}

void ExtrScrollView::UpdateView()
{
    Engine::RectTransform* content = Content.Get();
    if (!m_isValid || content == nullptr)
        return;
    const bool vertical = m_layoutDirection == LayoutDirection::Vertical;
    const Engine::Vector3 p = content->transform()->LocalPosition();
    const float o = m_layout.originSpace;
    // Content moves up (+y) or left (-x) as it scrolls; d is how far the view's start has passed
    // the first row's leading edge.
    const float d = vertical ? p.y - o : -p.x - o;
    const float q = (vertical ? m_itemSize.y : m_itemSize.x) + m_layout.spacing;
    const float length = vertical ? m_viewportSize.y : m_viewportSize.x;
    if (q <= 0.0f)
        return;
    const int n = RowCount();
    // With q = 100 and length = 300, d = 250 gives rows 2 to 5. At d = 0 the first index is -1,
    // which the clamp lifts to 0.
    IndexRange visible{static_cast<int>(std::ceil(d / q)) - 1, static_cast<int>(std::ceil((d + length) / q)) - 1};
    visible.Clamp(0, n - 1);
    if (visible.IsInRange(m_curContentRange))
        return;
    const int cacheSize = static_cast<int>(m_cacheitems.size());
    const int spare = std::max(0, cacheSize - (visible.maxIndex - visible.minIndex + 1));
    // Half of the spare rows go before the visible ones. For rows 0 to 2 and a cache of five,
    // start is -1 and {-1, 3} is cut to {0, 3}, leaving one cached row unused.
    const int start = visible.minIndex - spare / 2;
    m_curContentRange = IndexRange::Clamp({start, start + cacheSize - 1}, 0, n - 1);
    showItems();
}

// Cached item j shows row minIndex + j, and items past the range are hidden; NullRange has count 0
// and hides them all. Reset runs again for each shown row on every call, so a row class must allow
// rebinding.
void ExtrScrollView::showItems()
{
    const int shown = std::max(0, m_curContentRange.count());
    for (int j = 0; j < static_cast<int>(m_cacheitems.size()); ++j) {
        ExtrScrollItem* item = m_cacheitems[static_cast<std::size_t>(j)].Get();
        if (item == nullptr)
            continue;
        const int row = m_curContentRange.minIndex + j;
        if (j < shown && row >= 0 && row < RowCount()) {
            item->Reset((*m_itemIds)[static_cast<std::size_t>(row)]);
            Engine::Vector2 pos = getPosAtIndex(row);
            item->transform()->SetLocalPosition({pos.x, pos.y, 0.0f});
            item->gameObject()->SetActive(true);
        } else {
            item->gameObject()->SetActive(false);
        }
    }
}

// Row 2 of height 90 with spacing 10 and origin space 5 is centred at y = -2.5 * 90 - 20 - 5 =
// -250; y runs negative because the content's pivot is at its top.
Engine::Vector2 ExtrScrollView::getPosAtIndex(int index) const
{
    const Engine::RectTransform* content = Content.Get();
    const Engine::Vector2 size = content != nullptr ? content->Size() : Engine::Vector2{};
    const float i = static_cast<float>(index);
    const float w = m_itemSize.x;
    const float h = m_itemSize.y;
    const float s = m_layout.spacing;
    const float o = m_layout.originSpace;
    if (m_layoutDirection == LayoutDirection::Vertical)
        return {size.x * 0.5f + m_layout.offsetInOppsite, (-0.5f - i) * h - i * s - o};
    return {o + ((i + 0.5f) * w + i * s), m_layout.offsetInOppsite + size.y * -0.5f};
}

void ExtrScrollView::LateUpdate()
{
    Engine::ScrollRect::LateUpdate();
    if (_hasItemChanged) {
        _hasItemChanged = false;
        // The same row numbers may now hold other ids, so the range is dropped to force a rebind
        // even when the visible rows have not moved. Several changes before this point cost one
        // rebuild.
        m_curContentRange = IndexRange::NullRange;
        resetContentSize();
        UpdateView();
    }
}
