/*
 * Tests list helpers that make one slot per data item but give rows only to the slots inside the
 * view. FillPage creates the slots, the next frame calls the scroll action for the visible ones,
 * and that action takes a row from the fixture's pool and ties it to the slot. Scrolling and Clear
 * hand rows back to the pool. The other tests cover sorting, content height and scrolling to an
 * index, for a column and for a grid.
 */
#include "ListFixture.h"

#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_VerticallayouGroupHelper.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace uilisttest {
namespace {

// With no spacing and rows of 60, slot i starts at 60 * i, which the culling and scrolling numbers
// below build on.
const nlohmann::json kColumn = {{"class", "VerticalLayoutGroup"},
                                {"fields",
                                 {{"spacing", 0},
                                  {"childControlHeight", true},
                                  {"childForceExpandHeight", false},
                                  {"childControlWidth", true},
                                  {"childForceExpandWidth", true}}}};

// A list window of the test: a canvas, a scroll view with a helper, and the
// owner's pool of rows with a fill callback that shows the slot's data index.
class GroupLayoutHelperTest : public ListFixture {
protected:
    // Builds the list, lays it out, then creates the pool and last sets the scroll action. The
    // pool has to exist before a frame can call the action, which reads it through the fixture.
    template <typename Helper>
    Helper* MakeList(const std::string& helperClass, const nlohmann::json& layout, Engine::Vector2 view,
                     float contentHeight, Engine::Vector2 cell = {400, 60})
    {
        canvas = MakeCanvas("Canvas");
        Engine::GameObject* list =
            MakeTemplate("List", ListObject(helperClass, layout, view, contentHeight, true, cell))
                ->Instantiate(canvas->transform());
        EXPECT_NE(list, nullptr);
        Frame(); // the canvas takes the screen
        pool = std::make_unique<GUI_LogicObjectPool>(MakeTemplate("Row", RowObject("TestRow", 400, 60)), 0, 1);
        auto* helper = list->GetComponent<Helper>();
        helper->SetScrollAction([this](GUI_ScrollItem* slot) {
            auto* row = dynamic_cast<TestRow*>(pool->GetOneLogicComponent());
            // The slot is tied to the row here so that the helper can hand the row back when the
            // slot leaves the view. Without it the pool could not use the row again.
            slot->SetTarget(row);
            row->Show(slot->LogicIndex(), "Item " + std::to_string(slot->LogicIndex()));
        });
        return helper;
    }

    // The data indices that have a row, by slot position (−1 for none).
    static std::vector<int> Shown(const GUI_GroupLayoutHelper& helper)
    {
        std::vector<int> shown;
        for (GUI_ScrollItem* slot : helper.ScrollItems()) {
            auto* row = dynamic_cast<TestRow*>(slot->LogicObject());
            shown.push_back(row != nullptr ? row->dataIndex : -1);
        }
        return shown;
    }

    Engine::Canvas* canvas = nullptr;
    std::unique_ptr<GUI_LogicObjectPool> pool;
};

TEST_F(GroupLayoutHelperTest, FillPageWithNoItemsLeavesNoSlots)
{
    auto* helper = MakeList<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper", kColumn, {400, 300}, 300);
    helper->FillPage(0);
    Frame(2);
    EXPECT_EQ(helper->ItemCount(), 0);
    // No data means no slot, so the scroll action never asks the pool for a row.
    EXPECT_EQ(TestRow::Made(), 0);
    EXPECT_EQ(helper->GetAtIndex(0), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GroupLayoutHelperTest, RowsFollowTheSlotsInsideTheCullRectangleWhileScrolling)
{
    auto* helper = MakeList<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper", kColumn, {400, 300}, 300);
    helper->FillPage(10);
    EXPECT_EQ(Shown(*helper), std::vector<int>(10, -1)) << "rows come at the end of the frame";
    Frame();
    // Slots of 60 in a view of 300: the centres of slots 0 … 4 lie inside.
    EXPECT_EQ(Shown(*helper), (std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(helper->ContentRect()->Size().y, 600.0f);

    // Position 0 is the bottom of the content and 1 the top.
    helper->ScrollRectComponent()->SetVerticalNormalizedPosition(0.0f);
    Frame();
    EXPECT_EQ(Shown(*helper), (std::vector<int>{-1, -1, -1, -1, -1, 5, 6, 7, 8, 9}));
    // Slots 0 to 4 must give their rows back before slots 5 to 9 ask for some. In the other order
    // the pool would have to make ten.
    EXPECT_EQ(TestRow::Made(), 5) << "the rows of the slots that left are used again";
    for (GUI_LogicObject* o : pool->RecycleList())
        EXPECT_FALSE(o->gameObject()->ActiveSelf());

    // Clear must also return the rows in use, or the pool would count them as taken after their
    // slots are gone.
    helper->Clear();
    EXPECT_EQ(helper->ItemCount(), 0);
    EXPECT_TRUE(pool->UsingList().empty());
}

TEST_F(GroupLayoutHelperTest, SortGivesTheSlotsTheOrderedDataIndices)
{
    // The expected list holds the data index each slot shows after sorting. For 5, 9, 7 in
    // descending order the values run 9, 7, 5, which are the indices 1, 2, 0.
    struct Case {
        const char* name;
        std::vector<int> values;
        bool decrease;
        std::vector<int> logic;
    };
    const Case cases[] = {
        {"Descending", {5, 9, 7}, true, {1, 2, 0}},       {"Ascending", {5, 9, 7}, false, {0, 2, 1}},
        {"TiesDescending", {4, 4}, true, {0, 1}},         {"TiesAscending", {4, 4}, false, {0, 1}},
        {"NotStable", {2, 1, 2, 1}, false, {1, 3, 2, 0}},
    };
    auto* helper = MakeList<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper", kColumn, {400, 300}, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        helper->FillPage(static_cast<int>(c.values.size()));
        Frame();
        // Sorting twice starts each time from the slots showing 0 … N − 1.
        for (int pass = 0; pass < 2; ++pass) {
            // The comparison receives data indices, not values, and its sign decides the order.
            // The decrease flag reverses the order, so the callback stays the same for both
            // directions.
            helper->Sort([&c](int a, int b) { return c.values[a] - c.values[b]; }, c.decrease);
            std::vector<int> logic;
            for (GUI_ScrollItem* slot : helper->ScrollItems())
                logic.push_back(slot->LogicIndex());
            EXPECT_EQ(logic, c.logic);
            // No frame runs between Sort and this check, so Sort itself must refill the visible
            // rows, unlike FillPage, which leaves them to the frame.
            EXPECT_EQ(Shown(*helper), c.logic) << "the rows are filled again for the sorted indices";
        }
    }
    helper->Sort(nullptr, true); // no comparison: nothing changes
    EXPECT_EQ(Shown(*helper), cases[4].logic);
}

TEST_F(GroupLayoutHelperTest, AColumnShorterThanTheViewIsAsTallAsTheView)
{
    nlohmann::json spaced = kColumn;
    spaced["fields"]["spacing"] = 10;
    auto* helper = MakeList<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper", spaced, {400, 300}, 100);
    helper->FillPage(3);
    // The height from the given slot down to the last one, with the spacings between them: 3 * 60
    // + 2 * 10 = 200 from slot 0 and 2 * 60 + 10 = 130 from slot 1. One past the end gives 0.
    EXPECT_FLOAT_EQ(helper->GetLayoutHight(0), 200.0f);
    EXPECT_FLOAT_EQ(helper->GetLayoutHight(1), 130.0f);
    EXPECT_FLOAT_EQ(helper->GetLayoutHight(2), 60.0f);
    EXPECT_FLOAT_EQ(helper->GetLayoutHight(3), 0.0f);
    // The three slots need 200, less than the view, so the content takes the view's 300 instead.
    EXPECT_FLOAT_EQ(helper->ContentRect()->Size().y, 300.0f);
    // The content grows from 100 to 300 here. Comparing the upper edges shows that it grew
    // downwards, so the first slot stays at the top of the view.
    Engine::Rect content = helper->ScrollRectComponent()->ContentBounds();
    Engine::Rect view = helper->ScrollRectComponent()->ViewBounds();
    EXPECT_FLOAT_EQ(content.y + content.height, view.y + view.height) << "the content keeps its top";
}

TEST_F(GroupLayoutHelperTest, LocateAtIndexScrollsAColumnToTheSlot)
{
    auto* helper = MakeList<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper", kColumn, {400, 300}, 300);
    helper->FillPage(10); // 600 high in a view of 300
    // 300 of the 600 are hidden, so slot 3, which starts at 180, gives 1 - 180 / 300 = 0.4. Slot 9
    // starts at 540, beyond what can be scrolled, and stops at 0 like slot 5.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {3, 0.4f}, {5, 0.0f}, {9, 0.0f}};
    for (auto [index, position] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(helper->LocateAtIndex(index), helper->GetAtIndex(index));
        EXPECT_NEAR(helper->ScrollRectComponent()->VerticalNormalizedPosition(), position, 1e-4f);
    }
    // An index outside the list gives null.
    EXPECT_EQ(helper->LocateAtIndex(10), nullptr);
    EXPECT_EQ(helper->LocateAtIndex(-1), nullptr);
    // A slot can also be scrolled to through its own FocusOn, which returns that same slot.
    EXPECT_EQ(helper->GetAtIndex(7)->FocusOn(), helper->GetAtIndex(7));
}

TEST_F(GroupLayoutHelperTest, AGridTargetsTheRowOfTheIndex)
{
    const nlohmann::json grid = {
        {"class", "GridLayoutGroup"},
        {"fields", {{"cellSize", {100, 100}}, {"spacing", {10, 10}}, {"constraint", 1}, {"constraintCount", 3}}}};
    auto* helper = MakeList<GUI_GridLayoutGroupHelper>("GUI_GridLayoutGroupHelper", grid, {400, 150}, 320, {100, 100});
    ASSERT_NE(helper->Grid(), nullptr);
    helper->FillPage(7);
    // Seven cells in three columns: three rows; index 4 is in row ceil(4, 3) = 2, index 3 in row 1.
    EXPECT_EQ(GUI_GridLayoutGroupHelper::Ceil(4, 3), 2);
    EXPECT_EQ(GUI_GridLayoutGroupHelper::Ceil(3, 3), 1);
    EXPECT_EQ(GUI_GridLayoutGroupHelper::Ceil(7, 3), 3);
    int column = -1;
    // Returns the row and writes the column to the last argument: 4 in rows of three leaves a
    // remainder of 1.
    EXPECT_EQ(GUI_GridLayoutGroupHelper::GetRange(4, 3, column), 2);
    EXPECT_EQ(column, 1);
    // The height of the rows after the given one, with the gaps between them. After row 2 of 3
    // there is one row of 100, after row 1 there are two and one gap, 2 * 100 + 10 = 210, and
    // after the last there is nothing.
    EXPECT_FLOAT_EQ(helper->GetTargetHight(2, 3), 100.0f);
    EXPECT_FLOAT_EQ(helper->GetTargetHight(1, 3), 210.0f);
    EXPECT_FLOAT_EQ(helper->GetTargetHight(3, 3), 0.0f);
    EXPECT_FLOAT_EQ(helper->GetTargetHight(0, 0), 0.0f);
    // Content 320 in a view of 150: 170 hidden.
    const std::pair<int, float> cases[] = {{4, 1.0f}, {3, 1.0f - 60.0f / 170.0f}, {0, 0.0f}};
    for (auto [index, position] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(helper->LocateAtIndex(index), helper->GetAtIndex(index));
        EXPECT_NEAR(helper->ScrollRectComponent()->VerticalNormalizedPosition(), position, 1e-4f);
    }
    EXPECT_EQ(helper->LocateAtIndex(7), nullptr);
}

TEST_F(GroupLayoutHelperTest, AScrollViewWithoutContentIsATemplateErrorAndTakesNoSlots)
{
    canvas = MakeCanvas("Canvas");
    nlohmann::json broken = ListObject("GUI_VerticallayouGroupHelper", kColumn, {400, 300}, 300, true, {400, 60});
    // The content is broken in two ways, by renaming the object and by dropping the reference to
    // it, so that it can be found neither by its path nor through the scroll view.
    broken["children"][0]["children"][0]["name"] = "Elsewhere";
    broken["components"][2]["fields"].erase("content");
    Engine::GameObject* list = MakeTemplate("Broken", broken)->Instantiate(canvas->transform());
    ASSERT_NE(list, nullptr);
    // The faulty template still yields an object and reports the fault as an error, which names
    // the path so that the template can be corrected.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Viewport/Content"), std::string::npos) << errors.front();
    auto* helper = list->GetComponent<GUI_VerticallayouGroupHelper>();
    helper->FillPage(3);
    EXPECT_EQ(helper->ItemCount(), 0);
    // The helper must also get through a frame without content, not just the call to FillPage.
    Frame();
}

} // namespace
} // namespace uilisttest
