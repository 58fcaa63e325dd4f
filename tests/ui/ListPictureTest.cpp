// An offscreen picture of two filled lists, saved as a PNG beside the test
// binary: on the left a pooled column of 30 items scrolled a little, on the
// right the recycling scroll view with 40 friends scrolled to row 12.
#include "ListFixture.h"
#include "OffscreenPicture.h"

#include "ui/ExtrScrollView.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_VerticallayouGroupHelper.h"

#include <cmath>
#include <numeric>

namespace uilisttest {
namespace {

class ListPictureTest : public uitest::OffscreenPicture<ListFixture> {
protected:
};

TEST_F(ListPictureTest, FilledListsShowTheirRowsInsideTheirViews)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    const nlohmann::json column = {{"class", "VerticalLayoutGroup"},
                                   {"fields",
                                    {{"spacing", 8},
                                     {"childControlHeight", true},
                                     {"childForceExpandHeight", false},
                                     {"childControlWidth", true},
                                     {"childForceExpandWidth", true}}}};
    nlohmann::json left = ListObject("GUI_VerticallayouGroupHelper", column, {440, 500}, 500, true, {440, 60});
    left["components"][0]["fields"]["anchoredPosition"] = {-270, 0};
    Engine::GameObject* leftList = MakeTemplate("Left", left)->Instantiate(canvas->transform());
    nlohmann::json right = ScrollViewObject({440, 500});
    right["components"][0]["fields"]["anchoredPosition"] = {270, 0};
    Engine::GameObject* rightList = MakeTemplate("Right", right)->Instantiate(canvas->transform());
    ASSERT_NE(leftList, nullptr);
    ASSERT_NE(rightList, nullptr);
    Frame();

    GUI_LogicObjectPool pool(MakeTemplate("Row", RowObject("TestRow", 440, 60)), 4, 2);
    auto* helper = leftList->GetComponent<GUI_VerticallayouGroupHelper>();
    helper->SetScrollAction([&pool](GUI_ScrollItem* slot) {
        auto* row = dynamic_cast<TestRow*>(pool.GetOneLogicComponent());
        slot->SetTarget(row);
        row->Show(slot->LogicIndex(), "Item " + std::to_string(slot->LogicIndex()));
    });
    helper->FillPage(30);
    Frame();
    helper->LocateAtIndex(26); // the last rows fill the view
    Frame();

    auto* scroll = rightList->GetComponent<ExtrScrollView>();
    scroll->SetConfig(ExtrScrollView::LayoutDirection::Vertical, 0, ExtrScrollView::Layout(10, 10, 10, 0));
    auto ids = std::make_shared<std::vector<int>>(40);
    std::iota(ids->begin(), ids->end(), 1);
    scroll->ResetScroll(ids, MakeTemplate("Friend", RowObject("TestScrollRow", 400, 70)), canvas);
    scroll->Content->transform()->SetLocalPosition({0.0f, 12 * 80.0f, 0.0f});
    Frame(2);
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/FilledLists.png"));

    const Engine::Color rowBlue{0.25f, 0.55f, 0.85f, 1.0f};
    const Engine::Color viewDark{0.12f, 0.14f, 0.2f, 1.0f};
    // Left view: x 150..590, y 110..610 on the screen. The last row ends at
    // the view's bottom; the gap above it is the view's own colour.
    EXPECT_TRUE(Near(backend->PixelAt(400, 580), rowBlue));
    EXPECT_TRUE(Near(backend->PixelAt(400, 546), viewDark));
    // Right view: x 690..1130; row 12 is at the view's top after the 10
    // margin (y 120..190), then a gap of 10.
    EXPECT_TRUE(Near(backend->PixelAt(910, 150), rowBlue));
    EXPECT_TRUE(Near(backend->PixelAt(910, 195), viewDark));
    // Nothing is drawn outside the views.
    EXPECT_FALSE(Near(backend->PixelAt(400, 630), rowBlue));
    EXPECT_FALSE(Near(backend->PixelAt(910, 90), rowBlue));
}

} // namespace
} // namespace uilisttest
