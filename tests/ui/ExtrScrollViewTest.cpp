/*
 * Drives a scroll view that shows a long id list through a small set of cached rows, and checks
 * which ids are bound, where the rows sit and how often they are bound again. The fixture lays out
 * a 400 by 500 view and configures it before a test hands it ids and a row template through
 * ResetScroll. Tests then move the content or edit the shared id list and run a frame, because the
 * view reacts to both during the frame. Rows of 90 with a spacing of 10 give a step of 100, which
 * most of the expected ranges rest on.
 */
#include "ListFixture.h"

#include "ui/ExtrScrollView.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

#include <numeric>

namespace uilisttest {
namespace {

using Range = ExtrScrollView::IndexRange;

class ExtrScrollViewTest : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        Engine::GameObject* o =
            MakeTemplate("ScrollView", ScrollViewObject({400, 500}))->Instantiate(canvas->transform());
        ASSERT_NE(o, nullptr) << (errors.empty() ? "" : errors.front());
        view = o->GetComponent<ExtrScrollView>();
        // The number of cached rows is derived from the view's height, so the layout has to have
        // run before a test calls ResetScroll.
        Frame(); // laid out
        view->SetConfig(ExtrScrollView::LayoutDirection::Vertical, 3, ExtrScrollView::Layout(10, 0, 0, 0));
        row = MakeTemplate("Row", RowObject("TestScrollRow", 380, 90));
    }

    // Ids start at 100 so that an id and its index differ: index 2 has id 102. Code that confuses
    // the two then fails the comparisons.
    static ExtrScrollView::ItemIds Ids(int count)
    {
        auto ids = std::make_shared<std::vector<int>>(count);
        std::iota(ids->begin(), ids->end(), 100);
        return ids;
    }

    // Moves the content itself, without pointer input. A positive y lifts the content, which
    // brings later rows into view, and the frame lets the view notice the move.
    void ScrollTo(float y)
    {
        view->Content->transform()->SetLocalPosition({0.0f, y, 0.0f});
        Frame();
    }

    // The ids of the active cached rows, in cache order, each checked to sit
    // at the centre of its row.
    std::vector<int> BoundIds()
    {
        std::vector<int> ids;
        for (ExtrScrollItem* item : view->CacheItems()) {
            // Cached rows beyond the covered range stay in the cache but inactive, and their ids
            // are not part of what is shown.
            if (!item->gameObject()->ActiveSelf())
                continue;
            // Undoes the offset of 100 that Ids adds, so the row can be compared with the position
            // the view computes for that index.
            const int index = item->id() - 100;
            const Engine::Vector2 want = view->getPosAtIndex(index);
            const Engine::Vector3 at = item->transform()->LocalPosition();
            EXPECT_FLOAT_EQ(at.x, want.x) << item->id();
            EXPECT_FLOAT_EQ(at.y, want.y) << item->id();
            ids.push_back(item->id());
        }
        return ids;
    }
    // Sums the binds of all cached rows since they were created. Tests compare two readings to see
    // how many binds a scroll caused.
    std::size_t ResetCount()
    {
        std::size_t n = 0;
        for (ExtrScrollItem* item : view->CacheItems())
            n += dynamic_cast<TestScrollRow*>(item)->resets.size();
        return n;
    }

    Engine::Canvas* canvas = nullptr;
    ExtrScrollView* view = nullptr;
    std::shared_ptr<Engine::Template> row;
};

// The bounds are inclusive, and a clamp to an empty interval such as 0 to -1 gives NullRange.
// NullRange neither lies in a range nor contains one.
TEST(ExtrScrollViewRangeTest, RangesClampCompareAndPrint)
{
    EXPECT_EQ(Range::NullRange.count(), 0);
    EXPECT_EQ(Range::Clamp({-1, 5}, 0, 3), (Range{0, 3}));
    EXPECT_EQ(Range::Clamp({2, 8}, 0, -1), Range::NullRange);
    EXPECT_TRUE((Range{2, 4}).IsInRange({0, 5}));
    EXPECT_FALSE((Range{2, 6}).IsInRange({0, 5}));
    EXPECT_FALSE(Range::NullRange.IsInRange({0, 5}));
    EXPECT_FALSE((Range{0, 1}).IsInRange(Range::NullRange));
    EXPECT_EQ((Range{2, 8}).ToString(), "range:(2,8)");
}

TEST_F(ExtrScrollViewTest, TheCacheIsCentredOnTheVisibleRowsAtBothEnds)
{
    ExtrScrollView::ItemIds ids = Ids(20);
    view->ResetScroll(ids, row, canvas);
    ASSERT_TRUE(view->IsValid());
    // 500 / (90 + 10) = 5 visible rows, plus 2.
    ASSERT_EQ(view->CacheItems().size(), 7u);
    EXPECT_FLOAT_EQ(view->Content->Size().y, 20 * 90 + 19 * 10);
    EXPECT_FLOAT_EQ(view->Content->Size().x, 400);
    for (ExtrScrollItem* item : view->CacheItems())
        EXPECT_EQ(dynamic_cast<TestScrollRow*>(item)->manager, canvas);

    // The covered range is the visible one plus the spare cached rows, clamped to the list. At y
    // 250 the visible rows run from 250 / 100 = 2 to 750 / 100 = 7, six of the seven cached, so
    // the spare one goes after them and gives (2, 8). At 1490, which is the content's 1990 less
    // the view's 500, the range (14, 20) is cut to 19 and one row stays inactive.
    struct Case {
        float y;
        Range covered;
        std::vector<int> bound;
    };
    const Case cases[] = {
        // Visible (0, 4): the start −1 is clamped to 0.
        {0, {0, 5}, {100, 101, 102, 103, 104, 105}},
        // Visible (2, 7), one spare row.
        {250, {2, 8}, {102, 103, 104, 105, 106, 107, 108}},
        // The bottom: visible (14, 19), the cache clamped to the last row.
        {1490, {14, 19}, {114, 115, 116, 117, 118, 119}},
        // Back to the top.
        {0, {0, 5}, {100, 101, 102, 103, 104, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ScrollTo(c.y);
        EXPECT_EQ(view->CurrentContentRange(), c.covered) << view->CurrentContentRange().ToString();
        EXPECT_EQ(BoundIds(), c.bound);
    }
}

TEST_F(ExtrScrollViewTest, ScrollingInsideTheCoveredRangeBindsNothing)
{
    view->ResetScroll(Ids(20), row, canvas);
    const std::size_t first = ResetCount();
    // Seven rows are cached, but at the top the covered range is (0, 5), so six are bound.
    EXPECT_EQ(first, 6u);
    ScrollTo(50); // visible (0, 5), inside the covered (0, 5)
    EXPECT_EQ(ResetCount(), first);
    // Row 6 lies outside the covered (0, 5), and that alone moves the whole range. The rows are
    // not shifted one by one, so the count rises by all seven.
    ScrollTo(120); // visible (1, 6): every cached row is bound again
    EXPECT_EQ(view->CurrentContentRange(), (Range{1, 7}));
    EXPECT_EQ(ResetCount(), first + 7);
    EXPECT_EQ(BoundIds(), (std::vector<int>{101, 102, 103, 104, 105, 106, 107}));
}

TEST_F(ExtrScrollViewTest, NoRowsLeavesEveryCachedRowInactive)
{
    view->ResetScroll(Ids(0), row, canvas);
    EXPECT_EQ(view->CurrentContentRange(), Range::NullRange);
    // The length is n rows plus n - 1 spacings, without a floor for an empty list: 0 * 90 - 1 * 10
    // = -10.
    EXPECT_FLOAT_EQ(view->Content->Size().y, -10.0f) << "origin + trail - spacing";
    EXPECT_EQ(view->CacheItems().size(), 7u);
    EXPECT_TRUE(BoundIds().empty());
}

// The view holds the caller's list itself, not a copy, and a reset empties the list it holds.
// Passing the same list again therefore loses its ids, so a caller that wants to reset must bring
// a new list.
TEST_F(ExtrScrollViewTest, ResettingWithTheListItHoldsEmptiesIt)
{
    ExtrScrollView::ItemIds ids = Ids(20);
    view->ResetScroll(ids, row, canvas);
    view->ResetScroll(ids, row, canvas);
    EXPECT_TRUE(ids->empty());
    EXPECT_TRUE(BoundIds().empty());
}

TEST_F(ExtrScrollViewTest, AListEditedInPlaceIsShownAfterTheFrame)
{
    view->ResetScroll(Ids(3), row, canvas);
    EXPECT_EQ(BoundIds(), (std::vector<int>{100, 101, 102}));
    view->GetItemIds()->push_back(103);
    view->GetItemIds()->push_back(104);
    view->GetItemIds()->push_back(105);
    // Edits to the shared list go unnoticed until this call, which just marks the change. The rows
    // and the content size follow in the next frame, so the old ids are still bound right after
    // it.
    view->RefrushItems();
    EXPECT_TRUE(view->hasItemChanged());
    EXPECT_EQ(BoundIds(), (std::vector<int>{100, 101, 102}));
    Frame();
    EXPECT_FALSE(view->hasItemChanged());
    EXPECT_EQ(BoundIds(), (std::vector<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_FLOAT_EQ(view->Content->Size().y, 6 * 90 + 5 * 10);

    // Shrinking goes the same way, and the rows whose index no longer exists turn inactive.
    view->GetItemIds()->resize(2);
    view->RefrushItems();
    Frame();
    EXPECT_EQ(BoundIds(), (std::vector<int>{100, 101}));
}

TEST_F(ExtrScrollViewTest, ClearDestroysTheRowsAndConfigurationWaitsForIt)
{
    view->ResetScroll(Ids(20), row, canvas);
    ScrollTo(250);
    // The references let the test see destruction after Clear has emptied the cache.
    std::vector<Engine::Ref<ExtrScrollItem>> rows;
    for (ExtrScrollItem* item : view->CacheItems())
        rows.emplace_back(item);
    view->SetConfig(ExtrScrollView::LayoutDirection::Horizontal, 9, {});
    // The fixture configured 3, and a second configuration has no effect while rows exist.
    EXPECT_EQ(view->m_cacheNum, 3) << "ignored while valid";
    view->Clear();
    EXPECT_FALSE(view->IsValid());
    EXPECT_TRUE(view->CacheItems().empty());
    EXPECT_FLOAT_EQ(view->Content->transform()->LocalPosition().y, 0.0f);
    // Clear drops the rows from the cache at once, but the objects are gone only when a frame has
    // run.
    Frame();
    for (const auto& r : rows)
        EXPECT_EQ(r.Get(), nullptr);
    view->SetItemIds(Ids(4));
    EXPECT_FALSE(view->hasItemChanged()) << "ignored while invalid";
    view->SetConfig(ExtrScrollView::LayoutDirection::Horizontal, 9, {});
    EXPECT_EQ(view->m_cacheNum, 9);
}

TEST_F(ExtrScrollViewTest, AHorizontalListPlacesRowsLeftToRight)
{
    // The layout values are the spacing, the space before the first row, the space after the last
    // and the offset across the scroll direction.
    view->SetConfig(ExtrScrollView::LayoutDirection::Horizontal, 0, ExtrScrollView::Layout(10, 20, 30, 5));
    // Replaces the size of 380 by 90 that the row template has, and is set before ResetScroll
    // works out the cache and the content from it.
    view->m_assignItemSize = {100, 80};
    view->ResetScroll(Ids(10), row, canvas);
    EXPECT_EQ(view->ItemSize(), (Engine::Vector2{100, 80}));
    EXPECT_FLOAT_EQ(view->Content->Size().x, 10 * 100 + 9 * 10 + 50);
    EXPECT_FLOAT_EQ(view->Content->Size().y, 500);
    // 400 / 110 → 4, plus 2.
    EXPECT_EQ(view->CacheItems().size(), 6u);
    // Along x: 20 in front, two and a half rows of 100 to the centre of the third, and two
    // spacings of 10, which makes 290. Across: the offset 5 less half the view height of 500.
    EXPECT_EQ(view->getPosAtIndex(2), (Engine::Vector2{20 + 2.5f * 100 + 20, 5 - 250}));
    ScrollTo(0);
    // A horizontal list advances as its content moves left, hence the negative x. The far edge is
    // (330 + 400) / 110, which gives 6, and the six cached rows leave one spare on each side.
    view->Content->transform()->SetLocalPosition({-350.0f, 0.0f, 0.0f});
    Frame();
    // d = 350 − 20 = 330: visible (3, 6), covered (2, 7).
    EXPECT_EQ(view->CurrentContentRange(), (Range{2, 7}));
}

TEST_F(ExtrScrollViewTest, ATemplateOrAViewThatCannotShowRowsLeavesItInvalid)
{
    view->ResetScroll(Ids(3), nullptr, canvas);
    EXPECT_FALSE(view->IsValid());
    // A template that instantiates well but has no scroll item component, so it can't serve as a
    // row.
    nlohmann::json plain = {{"name", "Plain"}, {"components", nlohmann::json::array({{{"class", "RectTransform"}}})}};
    view->ResetScroll(Ids(3), MakeTemplate("Plain", plain), canvas);
    EXPECT_FALSE(view->IsValid());
    EXPECT_FALSE(errors.empty());
    // Lets any pending destruction finish before the children of the content are counted.
    Frame();
    EXPECT_EQ(view->Content->transform()->ChildCount(), 0);
}

} // namespace
} // namespace uilisttest
