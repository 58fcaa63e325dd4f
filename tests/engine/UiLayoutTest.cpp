/*
 * Builds small canvases in code, lays them out without a real window and checks the resulting
 * numbers: anchors and pivots, vertical and grid groups, text measuring, rich text runs and UI
 * cameras. Tests either call Frame() and read positions or recorded draws, or call
 * ForceRebuildLayoutImmediate on one group and read its children directly. Two vertical
 * conventions meet here: anchored positions grow upwards, so places below a top anchor are
 * negative, while screen rectangles and screen points grow downwards from the top left corner. The
 * expected values mostly follow from a canvas 1280 units wide.
 */
#include "UiFixture.h"

#include "engine/Camera.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransformUtility.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/TextMetrics.h"

namespace EngineTest {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class UiLayoutTest : public UiFixture {};

// One rectangle and the place it must be drawn, in screen pixels, at both window sizes. The table
// fills it by position, so the order of the fields matters.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, size, position;
    Rect at720;  // 1280 x 720: scale 1, canvas 1280 x 720
    Rect at1200; // 1920 x 1200: scale 1.5 by width, canvas 1280 x 800
};

TEST_F(UiLayoutTest, AnchorsAndPivotsPlaceRectanglesAtTwoWindowSizes)
{
    // BottomRight shows the conversion. Its pivot lies 10 left of and 10 above the canvas corner,
    // so the left edge is 1280 - 10 - 100 = 1170 and the top is 720 - 10 - 50 = 660. In the second
    // window the canvas is 800 high: the top is 740 units, times 1.5 gives 1110 pixels. Stretched
    // has a negative size because size is added to the anchor span: 1280 - 40 = 1240.
    const AnchorCase cases[] = {
        {"TopLeft", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {10, 20, 200, 100}, {15, 30, 300, 150}},
        {"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1240, 680}, {30, 30, 1860, 1140}},
        {"BottomRight", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 10}, {1170, 660, 100, 50}, {1755, 1110, 150, 75}},
        {"Centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         {590, 310, 100, 100},
         {885, 525, 150, 150}},
        {"PivotLowerLeftAtCentre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {0, 0},
         {640, 260, 100, 100},
         {960, 450, 150, 150}},
        {"TopStrip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {0, 0, 1280, 60}, {0, 0, 1920, 90}},
    };
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    for (const AnchorCase& c : cases) {
        RectTransform* rect = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.size, c.position);
        // Drawn() looks up what was drawn under this name, so each rectangle needs a graphic to be
        // found at all.
        rect->gameObject()->AddComponent<Engine::Image>();
    }
    // The same objects serve both passes, so the second one also checks that a changed window size
    // reaches rectangles already laid out.
    for (int pass = 0; pass < 2; ++pass) {
        Engine::Screen::SetSize(pass == 0 ? 1280 : 1920, pass == 0 ? 720 : 1200);
        Frame();
        for (const AnchorCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pass == 0 ? " at 1280x720" : " at 1920x1200"));
            const Engine::UiDraw* d = Drawn(c.name);
            ASSERT_NE(d, nullptr);
            Rect want = pass == 0 ? c.at720 : c.at1200;
            EXPECT_NEAR(d->screenRect.x, want.x, 0.01f);
            EXPECT_NEAR(d->screenRect.y, want.y, 0.01f);
            EXPECT_NEAR(d->screenRect.width, want.width, 0.01f);
            EXPECT_NEAR(d->screenRect.height, want.height, 0.01f);
        }
    }
}

TEST_F(UiLayoutTest, SetSizeWithCurrentAnchorsKeepsTheAnchors)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Bar", canvas, {0.25f, 0}, {0.75f, 0}, {0.5f, 0.5f}, {0, 40});
    Frame(); // the canvas takes the screen's size
    // The anchors span half the canvas width and the size delta is 0, which leaves 1280 * 0.5 =
    // 640.
    EXPECT_FLOAT_EQ(rect->Size().x, 640.0f);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    // The delta is the wanted size less the anchor span: 500 - 640 = -140. Vertically both anchors
    // are at 0, the span is empty, and the delta below equals the size of 10.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, -140.0f);
    EXPECT_FLOAT_EQ(rect->Size().x, 500.0f);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-140, 10}));
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0.25f, 0}));
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheAnchoredPosition)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Item", canvas, {0, 1}, {0, 1}, {0, 1}, {50, 50}, {10, -10});
    Frame();
    Engine::Vector3 local = rect->transform()->LocalPosition();
    rect->transform()->SetLocalPosition({local.x + 5, local.y - 7, 0});
    // A local move carries over one to one: 10 + 5 = 15 and -10 - 7 = -17. The second check, after
    // another frame, makes sure that layout does not put the old position back.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{15, -17}));
    Frame();
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{15, -17}));
}

// A column: padding left 10, right 10, top 5, bottom 5, spacing 4; widths
// controlled and stretched, heights the children's own.
TEST_F(UiLayoutTest, AVerticalGroupStacksChildrenFromTheTop)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect("List", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400});
    auto* group = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->Padding = {10, 10, 5, 5};
    group->Spacing = 4;
    // With height control and forced expansion both off, the group only positions the rows and
    // leaves their heights alone. Width keeps the group's defaults, which is why the 77 given to
    // each row below gives way to 300 - 10 - 10 = 280.
    group->ChildControlHeight = false;
    group->ChildForceExpandHeight = false;
    const float heights[] = {30, 50, 20};
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeBox("Row" + std::to_string(i), list, {77, heights[i]}));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    // Row tops at 5, 39 and 93 from the list's top; pivots in the middle.
    const Vector2 expected[] = {{150, -20}, {150, -64}, {150, -103}};
    // Positions refer to the row's middle, measured from the list's top left corner. Row 1 has its
    // top at 5 + 30 + 4 = 39 and is 50 high, so y is -(39 + 25) = -64; x is 10 + 280 / 2 = 150 for
    // each row.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->AnchorMin(), (Vector2{0, 1}));
        EXPECT_FLOAT_EQ(rows[i]->SizeDelta().x, 280.0f);
        EXPECT_FLOAT_EQ(rows[i]->SizeDelta().y, heights[i]);
        EXPECT_FLOAT_EQ(rows[i]->AnchoredPosition().x, expected[i].x);
        EXPECT_FLOAT_EQ(rows[i]->AnchoredPosition().y, expected[i].y);
    }
    // Axis 1 is vertical and axis 0 horizontal. The utility must report the same 118 for the list
    // as the group does itself.
    EXPECT_FLOAT_EQ(group->TotalPreferredSize(1), 5 + 30 + 4 + 50 + 4 + 20 + 5.0f);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(*list), 118.0f);

    // Heights controlled: a layout element's preferred height wins; spare room is shared
    // by the flexible children (forced expansion gives each a weight of 1).
    group->ChildControlHeight = true;
    group->ChildForceExpandHeight = true;
    rows[1]->gameObject()->AddComponent<Engine::LayoutElement>()->PreferredHeight = 100;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // Preferred: 0, 100, 0 plus padding and spacing = 118; spare 282 in thirds of 94.
    EXPECT_FLOAT_EQ(rows[0]->SizeDelta().y, 94.0f);
    // Row 1 gets its preferred 100 plus a 94 share. Row 2 then starts at 5 + 94 + 4 + 194 + 4 =
    // 301, and its middle lies 47 further down.
    EXPECT_FLOAT_EQ(rows[1]->SizeDelta().y, 194.0f);
    EXPECT_FLOAT_EQ(rows[2]->AnchoredPosition().y, -(5 + 94 + 4 + 194 + 4) - 47.0f);
}

TEST_F(UiLayoutTest, AGridFillsRowsOfAFixedColumnCount)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* content = MakeRect("Content", canvas, {0, 1}, {0, 1}, {0, 1}, {400, 300});
    auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->CellSize = {100, 50};
    grid->Spacing = {10, 5};
    grid->ConstraintType = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->ConstraintCount = 3;
    std::vector<RectTransform*> cells;
    // Seven cells leave the last row with a single one, so the row count has to be rounded up.
    // Their own size of 1 x 1 must be replaced by CellSize.
    for (int i = 0; i < 7; ++i)
        cells.push_back(MakeBox("Cell" + std::to_string(i), content, {1, 1}));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    struct Case {
        int index;
        Vector2 position;
    } cases[] = {{0, {50, -25}}, {2, {270, -25}}, {3, {50, -80}}, {4, {160, -80}}, {6, {50, -135}}};
    // Cell i sits in column i % 3 and row i / 3, with steps of 110 across and 55 down. Cell 4 is
    // in column 1, row 1: x = 110 + 50 = 160 and y = -(55 + 25) = -80.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(cells[c.index]->SizeDelta(), (Vector2{100, 50}));
        EXPECT_EQ(cells[c.index]->AnchoredPosition(), c.position);
    }
    // Three rows of 50 with two gaps of 5; three columns of 100 with two gaps of 10.
    EXPECT_FLOAT_EQ(grid->TotalPreferredSize(1), 160.0f);
    EXPECT_FLOAT_EQ(grid->TotalPreferredSize(0), 320.0f);

    // From the lower right corner, columns first.
    grid->StartCorner = Engine::GridLayoutGroup::Corner::LowerRight;
    grid->StartAxis = Engine::GridLayoutGroup::Axis::Vertical;
    grid->ConstraintType = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    // Two rows for seven cells need four columns, 430 units wide in a content of 400. The corner
    // is that of the block of cells, not of the content: the block still starts at the top left,
    // so the lower row is at 55 although the content is 300 high.
    grid->ConstraintCount = 2;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // 4 columns x 2 rows: cell 0 at the last column, lower row; cell 2 one column left.
    EXPECT_EQ(cells[0]->AnchoredPosition(), (Vector2{330 + 50, -55 - 25}));
    EXPECT_EQ(cells[2]->AnchoredPosition(), (Vector2{220 + 50, -55 - 25}));
    EXPECT_EQ(cells[3]->AnchoredPosition(), (Vector2{220 + 50, -25}));
}

TEST_F(UiLayoutTest, AnImmediateRebuildPlacesAChildAddedInTheSameFrame)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect("List", canvas, {0, 1}, {0, 1}, {0, 1}, {200, 500});
    auto* group = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->ChildControlHeight = false;
    group->ChildForceExpandHeight = false;
    MakeBox("First", list, {200, 40});
    // Finishes the layout of the first child, so that the one added next is the only thing not yet
    // placed.
    Frame();
    RectTransform* second = MakeBox("Second", list, {200, 40});
    EXPECT_EQ(second->AnchoredPosition(), (Vector2{0, 0})); // not laid out yet
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The second child comes below the first one's 40 units, its middle 20 further down, hence
    // -60. Once the first is inactive only those 20 remain.
    EXPECT_EQ(second->AnchoredPosition(), (Vector2{100, -60}));
    // An inactive child is left out and the others close up.
    list->transform()->GetChild(0)->gameObject()->SetActive(false);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_EQ(second->AnchoredPosition(), (Vector2{100, -20}));
}

TEST_F(UiLayoutTest, TextIsMeasuredWithoutItsTags)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Label", canvas, {0, 1}, {0, 1}, {0, 1}, {100, 20});
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->FontSize = 20;
    text->SetText("ab<color=\"#ff0000ff\">cd</color>");
    // Headless metrics: 0.55 em a Latin letter, 1 em a Chinese one.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 4 * 11.0f);
    text->SetText("<b>中文</b>ab");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 2 * 20.0f + 2 * 11.0f);
    // Wrapped at 100: "中文ab中文ab" breaks between the Chinese characters.
    text->SetText("中文ab中文ab");
    // At size 20 the whole text is 4 * 20 + 4 * 11 = 124 wide. The first five characters take 82
    // and the next would make 102, so the line breaks before it. Two lines of 24 follow.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * 24.0f);
    // With rich text off the tags count as ordinary letters, so all 8 characters are measured.
    text->SupportRichText = false;
    text->SetText("<b>x</b>");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 8 * 11.0f);
}

TEST_F(UiLayoutTest, RichTextTagsSplitRuns)
{
    Engine::TextRun base;
    base.fontSize = 20;
    base.color = {1, 1, 1, 0.5f};
    // The size tag is nested in the colour tag, and closing each one must restore what was in
    // force before it. Without that, "d" would not form a run with only italics added.
    auto runs = Engine::RichText::Parse("a<color=\"#00ff0080\">b<size=\"30\">c</size></color><i>d</i><x>e</b>", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color.g, 1.0f);
    // The tag's alpha is multiplied by the base alpha instead of replacing it: 0.5 * 128 / 255 is
    // about 0.251.
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128 / 255, 1e-4);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].fontSize, 30);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].italic);
    EXPECT_EQ(runs[4].text, "<x>e</b>"); // unknown and unopened tags stay text
    EXPECT_EQ(Engine::RichText::Strip("<color=red>hp</color> <b>3</b>"), "hp 3");
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// A canvas seen through a UI camera: it sits in the camera's view, and the
// camera converts its world points to the same screen points an overlay
// canvas would give.
TEST_F(UiLayoutTest, AUiCameraConvertsCanvasPointsToTheScreen)
{
    auto* camera = Engine::GameObject::Create("UiCamera")->AddComponent<Engine::Camera>();
    // The orthographic size is half the view's height, so the view is 720 units high and, at 16:9,
    // 1280 wide. Both window sizes below have that shape, which keeps the world positions the same
    // in the two passes.
    camera->SetOrthographicSize(360);
    camera->SetPosition({100, 50, -10});
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    canvas->WorldCamera = camera;
    RectTransform* rect = MakeRect("Box", canvas, {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20});
    rect->gameObject()->AddComponent<Engine::Image>();
    for (int pass = 0; pass < 2; ++pass) {
        Engine::Screen::SetSize(pass == 0 ? 1280 : 1920, pass == 0 ? 720 : 1080);
        float s = pass == 0 ? 1.0f : 1.5f;
        Frame();
        SCOPED_TRACE(pass);
        // The canvas keeps 1280 x 720 units; its lower left corner lies at the view's.
        EXPECT_NEAR(canvas->transform()->Position().x, 100.0f, 1e-3);
        Engine::Vector3 pivot = rect->transform()->Position();
        // The view's left edge is at 100 - 640 = -540 and its top at 50 + 360 = 410. The pivot,
        // the box's top left corner, is 10 right of and 20 below that, at (-530, 390).
        EXPECT_NEAR(pivot.x, 100 - 640 + 10, 1e-3);
        EXPECT_NEAR(pivot.y, 50 + 360 - 20, 1e-3);
        Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, pivot);
        EXPECT_NEAR(screen.x, 10 * s, 1e-3);
        EXPECT_NEAR(screen.y, 20 * s, 1e-3);
        const Engine::UiDraw* d = Drawn("Box");
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->screenRect.width, 200 * s, 1e-3);
        // In canvas units the box covers 10 to 210 across and 20 to 120 down. The points are one
        // well inside, one just inside the far corner, one too far left and one too far down.
        EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {15 * s, 25 * s}, camera));
        EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {209 * s, 119 * s}, camera));
        EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {5 * s, 25 * s}, camera));
        EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {15 * s, 125 * s}, camera));
        Vector2 local;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, Vector2{110 * s, 70 * s}, camera,
                                                                         local);
        // The local point is relative to the pivot with y upwards: 110 - 10 = 100 and -(70 - 20) =
        // -50. The scale must cancel out, so both passes expect the same values.
        EXPECT_NEAR(local.x, 100.0f, 1e-2);
        EXPECT_NEAR(local.y, -50.0f, 1e-2);
    }
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// A UI camera made before the battle's never becomes the world's view.
TEST_F(UiLayoutTest, AUiCameraIsNotTheWorldCamera)
{
    auto* ui = Engine::GameObject::Create("UiCamera")->AddComponent<Engine::Camera>();
    // A lone camera counts as the world's until a canvas claims it. Each change here must show at
    // once, as no frame runs between the steps.
    EXPECT_EQ(Engine::Camera::Current(), ui);
    MakeCanvas("Canvas")->WorldCamera = ui;
    EXPECT_EQ(Engine::Camera::Current(), nullptr);
    auto* world = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Current(), world);
    world->SetDrawsWorld(false);
    EXPECT_EQ(Engine::Camera::Current(), nullptr);
}

} // namespace
} // namespace EngineTest
