/*
 * Checks a pool that copies rows from a template and lends them out. It keeps a stack of idle
 * rows, taken from the end, and a list of rows in use in the order taken. GetOneLogicComponent
 * moves a row from the first to the second, making copies when the stack is empty, and recycling
 * moves it back. The tests read both lists and tell copies apart by serial number.
 */
#include "ListFixture.h"

#include "ui/GUI_LogicObjectPool.h"

#include "engine/GameObject.h"

namespace uilisttest {
namespace {

class GUI_LogicObjectPoolTest : public ListFixture {
protected:
    std::shared_ptr<Engine::Template> row = MakeTemplate("Row", RowObject("TestRow", 200, 40));
};

TEST_F(GUI_LogicObjectPoolTest, AnEmptyStackGrowsByTheStepAndHandsOutTheLastCopyMade)
{
    GUI_LogicObjectPool pool(row, 5, 2);
    std::vector<TestRow*> taken;
    for (int i = 0; i < 6; ++i)
        taken.push_back(dynamic_cast<TestRow*>(pool.GetOneLogicComponent()));
    ASSERT_NE(taken.back(), nullptr);
    // Five copies first (the stack hands out 5, 4, 3, 2, 1), then two more:
    // the sixth is copy 7, and copy 6 waits on the stack.
    std::vector<int> serials;
    for (TestRow* r : taken)
        serials.push_back(r->serial);
    EXPECT_EQ(serials, (std::vector<int>{5, 4, 3, 2, 1, 7}));
    ASSERT_EQ(pool.RecycleList().size(), 1u);
    EXPECT_EQ(dynamic_cast<TestRow*>(pool.RecycleList()[0])->serial, 6);
    // The sixth row taken has index 5 in the list of rows in use. _Controller leads from a row
    // back to its pool.
    EXPECT_EQ(pool.GetLogicObjectUsingIndex(taken[5]), 5);
    EXPECT_EQ(taken[5]->_Controller, &pool);
}

TEST_F(GUI_LogicObjectPoolTest, AStepBelowOneGrowsByOne)
{
    for (int step : {0, -3}) {
        SCOPED_TRACE(step);
        TestRow::Made() = 0;
        // Nothing is made up front. Used as given, a step of 0 or -3 would add no copy to the
        // empty stack, so it is raised to 1.
        GUI_LogicObjectPool pool(row, 0, step);
        EXPECT_EQ(pool.IncreaseStep(), 1);
        GUI_LogicObject* first = pool.GetOneLogicComponent();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(pool.RecycleList().empty());
        EXPECT_NE(pool.GetOneLogicComponent(), nullptr);
        EXPECT_EQ(TestRow::Made(), 2);
    }
}

TEST_F(GUI_LogicObjectPoolTest, PooledRowsAreInactiveAndHandedOutRowsActive)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    GUI_LogicObjectPool pool(row, 2, 1);
    for (GUI_LogicObject* o : pool.RecycleList())
        EXPECT_FALSE(o->gameObject()->ActiveSelf());

    GUI_LogicObject* used = pool.GetOneLogicComponent();
    EXPECT_TRUE(used->gameObject()->ActiveSelf());
    used->transform()->SetParent(canvas->transform(), false);

    // The row hands itself back. It is also detached from the canvas, so destroying that window
    // later cannot take an idle row along.
    used->Recycle();
    EXPECT_EQ(dynamic_cast<TestRow*>(used)->recycled, 1);
    EXPECT_FALSE(used->gameObject()->ActiveSelf());
    EXPECT_EQ(used->transform()->Parent(), nullptr) << "a recycled row is under no window";
    EXPECT_EQ(pool.GetLogicObjectUsingIndex(used), -1);
    EXPECT_EQ(pool.RecycleList().back(), used);

    // Recycling twice leaves one entry on the stack, so no row is handed out twice.
    pool.RecycleOneLogicComponent(used);
    // Two rows were made and both are back. A second entry for the same row would make this 3.
    EXPECT_EQ(pool.RecycleList().size(), 2u);
    GUI_LogicObject* a = pool.GetOneLogicComponent();
    GUI_LogicObject* b = pool.GetOneLogicComponent();
    EXPECT_NE(a, b);
}

TEST_F(GUI_LogicObjectPoolTest, AnInactiveTemplateGivesInactiveRows)
{
    GUI_LogicObjectPool pool(MakeTemplate("Hidden", RowObject("TestRow", 200, 40, false)), 1, 1);
    GUI_LogicObject* used = pool.GetOneLogicComponent();
    ASSERT_NE(used, nullptr);
    EXPECT_FALSE(used->gameObject()->ActiveSelf());
}

TEST_F(GUI_LogicObjectPoolTest, RecycleAllGivesBackEveryRowFirstTakenFirst)
{
    GUI_LogicObjectPool pool(row, 0, 3);
    // A braced list is evaluated from left to right, so taken holds copies 3, 2 and 1. After
    // RecycleAll copy 1 is on top and comes out next.
    std::vector<GUI_LogicObject*> taken{pool.GetOneLogicComponent(), pool.GetOneLogicComponent(),
                                        pool.GetOneLogicComponent()};
    pool.RecycleAll();
    EXPECT_TRUE(pool.UsingList().empty());
    // Pushed in the order taken, so the first taken is at the bottom.
    EXPECT_EQ(pool.RecycleList(), taken);
}

TEST_F(GUI_LogicObjectPoolTest, ClearPoolDestroysEveryObjectOfThePool)
{
    GUI_LogicObjectPool pool(row, 3, 1);
    GUI_LogicObject* used = pool.GetOneLogicComponent();
    // Collected before ClearPool, because both lists are empty afterwards. A Ref reads as null
    // once its object is gone.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    objects.emplace_back(used->gameObject());
    for (GUI_LogicObject* o : pool.RecycleList())
        objects.emplace_back(o->gameObject());
    pool.ClearPool();
    EXPECT_TRUE(pool.UsingList().empty());
    EXPECT_TRUE(pool.RecycleList().empty());
    Frame();
    for (const auto& o : objects)
        EXPECT_EQ(o.Get(), nullptr) << "the whole object goes, not only its logic component";
    // The pool still works afterwards.
    EXPECT_NE(pool.GetOneLogicComponent(), nullptr);
}

TEST_F(GUI_LogicObjectPoolTest, ATemplateWithoutALogicObjectYieldsNone)
{
    nlohmann::json plain = {{"name", "Plain"}, {"components", nlohmann::json::array({{{"class", "RectTransform"}}})}};
    GUI_LogicObjectPool pool(MakeTemplate("Plain", plain), 0, 2);
    // The copy has no logic component to lend out, so the caller gets null and has to check for
    // it.
    EXPECT_EQ(pool.GetOneLogicComponent(), nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(GUI_LogicObjectPoolTest, RowsDestroyedWithTheirWindowLeaveThePool)
{
    Engine::Canvas* canvas = MakeCanvas("Window");
    GUI_LogicObjectPool pool(row, 2, 1);
    GUI_LogicObject* used = pool.GetOneLogicComponent();
    used->transform()->SetParent(canvas->transform(), false);
    Engine::Destroy(canvas->gameObject());
    Frame();
    EXPECT_TRUE(pool.UsingList().empty());
    pool.RecycleAll();
    // Of the two rows made, one died with the canvas. RecycleAll must not push it, so just the
    // idle one is left.
    EXPECT_EQ(pool.RecycleList().size(), 1u);
}

} // namespace
} // namespace uilisttest
