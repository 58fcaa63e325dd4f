/*
 * Drives a paging widget through its drag and focus calls and checks where its scroll view, page
 * index and dots end up. Build puts a PageList, a scroll view and a Pager on one object under a
 * new canvas; a test then swipes or asks for a page and runs frames until _Sliping turns false.
 * _TargetFocusIndex tells where a glide is heading, and _CurrentFocusIndex changes when the glide
 * ends.
 */
#include "WidgetFixture.h"

#include "engine/ScrollRect.h"
#include "ui/GUI_HorizentalSlipAutoFocus.h"

#include <cmath>
#include <limits>

namespace WidgetTest {
namespace {

// The pages: a slot count and a horizontal scroll view.
class PageList : public Engine::Behaviour {
public:
    int Count = 0;
    Engine::Ref<Engine::ScrollRect> View;
    int ItemCount() const { return Count; }
    Engine::ScrollRect* ScrollRectComponent() const { return View.Get(); }
};

using Pager = GUI_HorizentalSlipAutoFocusOf<PageList>;

Engine::PointerEventData Pointer(int id, float x)
{
    Engine::PointerEventData data;
    data.pointerId = id;
    data.position = {x, 360.0f};
    data.pressPosition = data.position;
    return data;
}

// A scroll view 400 wide over pages of 400 each, five dots.
class SlipAutoFocusTest : public WidgetFixture {
protected:
    // The tests expect a page at index / (pages - 1): of five pages, page 2 lies at 0.5 and page 3
    // at 0.75. contentPages is separate so that a content can be made too narrow to scroll.
    void Build(int pages, int contentPages)
    {
        auto* canvas = MakeCanvas("Canvas");
        Engine::RectTransform* viewRect = MakeRect("Guide", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
        Engine::RectTransform* content =
            MakeRect("Content", viewRect, {0.0f, 0.5f}, {0.0f, 0.5f}, {400.0f * static_cast<float>(contentPages), 200});
        auto* go = viewRect->gameObject();
        view = go->AddComponent<Engine::ScrollRect>();
        view->Content = content;
        view->Vertical = false;
        list = go->AddComponent<PageList>();
        list->Count = pages;
        list->View = view;
        pager = go->AddComponent<Pager>();
        pager->GroupLayoutHelper = list;
        auto* dots = Make("Dots", go);
        for (int i = 0; i < 5; ++i)
            pager->SlipDot.DotList.push_back(MakeCouple("Dot" + std::to_string(i), dots));
        pager->InitSlip();
    }

    float Position() const { return view->HorizontalNormalizedPosition(); }
    // One character per dot: + for the current page, - for another page, 0 for a dot beyond the
    // page count. Three pages with the last one current read --+00.
    std::string Dots() const { return SidesShown(pager->SlipDot.DotList); }

    // A swipe of one finger from x to x + dx.
    void Swipe(float dx, int id = 0)
    {
        pager->OnBeginDrag(Pointer(id, 640.0f));
        pager->OnEndDrag(Pointer(id, 640.0f + dx));
    }
    // Frames until the glide ends; -1 when it runs past the limit.
    int FramesToSettle(int limit = 200)
    {
        // The flag is read before a frame is run, so a glide that is already over gives 0, and the
        // step taken inside the focus call is not counted.
        for (int frames = 0; frames <= limit; ++frames) {
            if (!pager->_Sliping)
                return frames;
            Frame();
        }
        return -1;
    }
    // Moves to a page without a swipe. A failing ASSERT leaves just this helper, not the test that
    // called it.
    void GoTo(int page)
    {
        pager->_TargetFocusIndex = page;
        pager->FocusOnItem(page);
        ASSERT_GE(FramesToSettle(), 0);
        ASSERT_EQ(pager->_CurrentFocusIndex, page);
    }

    Engine::ScrollRect* view = nullptr;
    PageList* list = nullptr;
    Pager* pager = nullptr;
};

// The pace is a share of the glide, not a distance: this glide covers 0.25 of the range and the
// two-page glide in the default-pace test covers 1.0, yet both need 24 frames after the first
// step.
TEST_F(SlipAutoFocusTest, ASwipeLeftGlidesToTheNextPageIn25StepsAndLightsItsDot)
{
    Build(5, 5);
    EXPECT_EQ(Dots(), "+----");
    GoTo(2);
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    EXPECT_EQ(Dots(), "--+--");

    Swipe(-120.0f);
    EXPECT_TRUE(pager->_Sliping);
    EXPECT_FLOAT_EQ(pager->_TargetPos, 0.75f);
    EXPECT_EQ(pager->_CurrentFocusIndex, 2); // the page changes when the glide ends
    // The first step ran with the swipe; 24 more frames complete it.
    EXPECT_EQ(FramesToSettle(), 24);
    EXPECT_NEAR(Position(), 0.75f, 1e-4f);
    EXPECT_EQ(pager->_CurrentFocusIndex, 3);
    EXPECT_EQ(Dots(), "---+-");

    Swipe(90.0f); // the finger moved right: back a page
    ASSERT_GE(FramesToSettle(), 0);
    EXPECT_EQ(pager->_CurrentFocusIndex, 2);
}

TEST_F(SlipAutoFocusTest, NoGlideStartsPastTheFirstOrTheLastPage)
{
    Build(5, 5);
    Swipe(100.0f);
    EXPECT_FALSE(pager->_Sliping);
    EXPECT_EQ(pager->_CurrentFocusIndex, 0);

    GoTo(4);
    Swipe(-100.0f);
    EXPECT_FALSE(pager->_Sliping);
    EXPECT_EQ(pager->_CurrentFocusIndex, 4);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);
}

TEST_F(SlipAutoFocusTest, ASecondFingerDoesNotReplaceTheFollowedOne)
{
    Build(5, 5);
    pager->OnBeginDrag(Pointer(0, 640.0f));
    pager->OnBeginDrag(Pointer(1, 900.0f));
    EXPECT_EQ(pager->_TouchEventId, 0);
    EXPECT_FLOAT_EQ(pager->StartPos.x, 640.0f);

    // Finger 1 lifts far to the left and nothing moves, as the drag belongs to finger 0. That one
    // lifts at 500, which is 140 left of its own start, and so asks for the next page.
    pager->OnEndDrag(Pointer(1, 100.0f));
    EXPECT_TRUE(pager->_Touching);
    EXPECT_FALSE(pager->_Sliping);

    pager->OnEndDrag(Pointer(0, 500.0f));
    EXPECT_FALSE(pager->_Touching);
    EXPECT_TRUE(pager->_Sliping);
    EXPECT_EQ(pager->_TargetFocusIndex, 1);
}

TEST_F(SlipAutoFocusTest, ASwipeDuringAGlideStartsNothingButAFocusRestartsFromWhereItIs)
{
    Build(5, 5);
    pager->FocusOnPostItem();
    Frame(5);
    const float mid = Position();
    Swipe(-100.0f);
    EXPECT_EQ(pager->_TargetFocusIndex, 1);

    // A direct focus replaces the running glide. It starts from the present scroll position, or
    // the content would jump back before moving on.
    pager->_TargetFocusIndex = 4;
    pager->FocusOnItem(4);
    EXPECT_FLOAT_EQ(pager->_CurrentPos, mid);
    ASSERT_GE(FramesToSettle(), 0);
    EXPECT_EQ(pager->_CurrentFocusIndex, 4);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);

    pager->FocusOnItem(5); // no such slot
    pager->FocusOnItem(-1);
    EXPECT_FALSE(pager->_Sliping);
}

// With one page, index / (pages - 1) would be zero divided by zero, so the target has to be a
// plain 0.
TEST_F(SlipAutoFocusTest, OnePageFocusesPositionZero)
{
    Build(1, 1);
    EXPECT_EQ(Dots(), "+0000");
    pager->FocusOnItem(0);
    EXPECT_FLOAT_EQ(pager->_TargetPos, 0.0f);
    EXPECT_FALSE(pager->_Sliping);
    EXPECT_EQ(Dots(), "+0000");
    Swipe(-100.0f);
    Swipe(100.0f);
    EXPECT_FALSE(pager->_Sliping);
}

TEST_F(SlipAutoFocusTest, ShowingTheDotsKeepsTheCurrentPage)
{
    Build(3, 3);
    GoTo(2);
    // The dots read --+00 before this. A count of 0 turns off the later ones but must not reset
    // the current index.
    list->Count = 0;
    pager->InitSlip();
    EXPECT_EQ(pager->_CurrentFocusIndex, 2);
    EXPECT_EQ(Dots(), "-0000"); // the first dot as it was
}

// Two pages over a content no wider than the view: the scroll view cannot
// take the target position, and the glide still ends.
TEST_F(SlipAutoFocusTest, AGlideThatCannotReachItsPageSnapsAfterItsLastStep)
{
    Build(2, 1);
    pager->FocusOnPostItem();
    EXPECT_FLOAT_EQ(pager->_TargetPos, 1.0f);
    const int frames = FramesToSettle();
    ASSERT_GE(frames, 0);
    // 1 / 0.04 gives 25 steps and one more is allowed, so the glide may take 26 steps, or 25
    // frames after the first step.
    EXPECT_LE(frames + 1, static_cast<int>(std::ceil(1.0 / 0.04)) + 1); // steps, the first one included
    EXPECT_EQ(pager->_CurrentFocusIndex, 1);
    EXPECT_EQ(Dots(), "-+000");
}

TEST_F(SlipAutoFocusTest, AStepThatWouldNeverArriveGlidesAtTheDefaultPace)
{
    // 0 stands still, a negative step leads away from the target, and ordered comparisons with NaN
    // are false. Each value must settle in the 24 frames of the default pace.
    for (float step : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        Build(2, 2);
        pager->SlipStep = step;
        pager->FocusOnPostItem();
        EXPECT_EQ(FramesToSettle(), 24) << step;
        EXPECT_NEAR(Position(), 1.0f, 1e-4f) << step;
        Engine::Destroy(pager->gameObject()->transform()->Parent()->gameObject());
        Frame();
    }
    // 1 / 1e-30 is far more than an int can hold, so the count is capped. A step of 2 gives
    // ceil(0.5) + 1 = 2.
    EXPECT_EQ(GUI_SlipPace::MaxSteps(1e-30f), std::numeric_limits<int>::max());
    EXPECT_EQ(GUI_SlipPace::MaxSteps(2.0f), 2);
}

TEST_F(SlipAutoFocusTest, AGlideOrADragCutOffByHidingTheListDoesNotBlockThePager)
{
    Build(5, 5);
    auto* go = pager->gameObject();
    pager->FocusOnPostItem();
    Frame(3);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(pager->_Sliping);
    EXPECT_EQ(pager->_CurrentFocusIndex, 0);
    pager->FocusOnPostItem();
    EXPECT_TRUE(pager->_Sliping);
    ASSERT_GE(FramesToSettle(), 0);
    EXPECT_EQ(pager->_CurrentFocusIndex, 1);

    // Finger 3 goes down and is not lifted. If the pager still followed it after the hide, the
    // swipe of finger 4 would be ignored.
    pager->OnBeginDrag(Pointer(3, 640.0f));
    go->SetActive(false);
    go->SetActive(true);
    Swipe(-100.0f, 4);
    EXPECT_TRUE(pager->_Sliping);
    EXPECT_EQ(pager->_TargetFocusIndex, 2);
}

} // namespace
} // namespace WidgetTest
