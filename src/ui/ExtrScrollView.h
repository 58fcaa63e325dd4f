#pragma once

#include "ui/ExtrScrollItem.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"
#include "engine/Template.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>
#include <vector>

class ExtrScrollItem;

// A scroll view for long lists of equally sized rows: it keeps one id per
// row, sizes its content for all of them, and shows them with a small cache
// of row objects that is moved, centred on the visible rows, whenever the
// visible rows leave the range it covers.
class ExtrScrollView : public Engine::ScrollRect {
public:
    enum class LayoutDirection { Horizontal = 0, Vertical = 1 };

    struct Layout {
        Layout() = default;
        Layout(float spacing_, float originSpace_, float trailSpace_, float offsetInOppsite_)
            : spacing(spacing_), originSpace(originSpace_), trailSpace(trailSpace_), offsetInOppsite(offsetInOppsite_)
        {
        }
        float spacing = 0.0f;
        float originSpace = 0.0f;
        float trailSpace = 0.0f;
        float offsetInOppsite = 0.0f;
    };

    // Rows minIndex … maxIndex, both inclusive; NullRange is empty.
    struct IndexRange {
        int minIndex = -1;
        int maxIndex = -2;
        static const IndexRange NullRange;

        int count() const { return maxIndex + 1 - minIndex; }
        void Clamp(int min, int max);
        static IndexRange Clamp(IndexRange range, int min, int max);
        bool IsInRange(const IndexRange& other) const;
        bool operator==(const IndexRange&) const = default;
        std::string ToString() const;
    };

    using ItemIds = std::shared_ptr<std::vector<int>>;

    int m_cacheNum = 0;
    LayoutDirection m_layoutDirection = LayoutDirection::Vertical;
    Layout m_layout;
    Engine::Vector2 m_assignItemSize;

    bool hasItemChanged() const { return _hasItemChanged; }
    bool IsValid() const { return m_isValid; }
    IndexRange CurrentContentRange() const { return m_curContentRange; }
    Engine::Vector2 ItemSize() const { return m_itemSize; }
    std::vector<ExtrScrollItem*> CacheItems() const;

    // Ignored while valid.
    void SetConfig(LayoutDirection dir, int cachenum, Layout layout);
    // Shows the ids (the caller's list, not a copy) with copies of the row
    // template; the manager is handed to every row.
    void ResetScroll(ItemIds ids, std::shared_ptr<Engine::Template> pre, Engine::Object* manager);
    void Clear();
    // The id list itself: edit it in place, then RefrushItems.
    const ItemIds& GetItemIds() const { return m_itemIds; }
    void SetItemIds(ItemIds ids);
    // Rebuilds the rows after this frame.
    void RefrushItems() { _hasItemChanged = true; }

    // The centre of row i in the content (pivot at its top left).
    Engine::Vector2 getPosAtIndex(int index) const;
    void UpdateView();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ScrollChange(Engine::Vector2 value);
    void resetContentSize();
    void createCacheItems(Engine::GameObject* firstCopy);
    void showItems();
    int RowCount() const { return m_itemIds ? static_cast<int>(m_itemIds->size()) : 0; }
    ExtrScrollItem* MakeRow(Engine::GameObject* copy);

    bool _hasItemChanged = false;
    bool m_isValid = false;
    ItemIds m_itemIds;
    std::shared_ptr<Engine::Template> m_itemPre;
    std::vector<Engine::Ref<ExtrScrollItem>> m_cacheitems;
    Engine::Vector2 m_itemSize;
    Engine::Vector2 m_viewportSize;
    Engine::Ref<Engine::Object> m_manager;
    IndexRange m_curContentRange = IndexRange::NullRange;
    std::uint64_t scrollToken_ = 0;
};
