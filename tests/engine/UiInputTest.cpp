#include "UiFixture.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/UiSystem.h"
#include "engine/Utf8.h"

namespace EngineTest {
namespace {

using Engine::Button;
using Engine::RectTransform;
using Engine::Vector2;

class UiInputTest : public UiFixture {
protected:
    Button* MakeButton(const std::string& name, Engine::Component* parent, Vector2 anchorMin, Vector2 anchorMax)
    {
        RectTransform* rect = MakeRect(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0});
        rect->gameObject()->AddComponent<Engine::Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->OnClick().Add([this, name] { clicks.push_back(name); });
        return button;
    }
    void Tap(Vector2 at)
    {
        Engine::Input::QueuePointerDown(0, at);
        Engine::Input::QueuePointerUp(0, at);
        Frame();
    }
    std::vector<std::string> clicks;
};

// Two root canvases overlap: "Back" (order 0) fills the screen; "Front"
// (order 5, made first) covers the left half. The topmost graphic under the
// pointer takes the click, and the event climbs to its nearest receiver.
TEST_F(UiInputTest, PointersReachTheTopmostGraphicOfOverlappingCanvases)
{
    Engine::Canvas* front = MakeCanvas("FrontCanvas", 5);
    Engine::Canvas* back = MakeCanvas("BackCanvas", 0);
    MakeButton("Back", back, {0, 0}, {1, 1});
    Button* left = MakeButton("Front", front, {0, 0}, {0.5f, 1});
    // A label on the front button: not a receiver itself, its click goes to the button.
    RectTransform* label = MakeRect("Label", left, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    label->gameObject()->AddComponent<Engine::Text>()->SetText("Go");
    Frame();

    struct Case {
        Vector2 at;
        const char* hit;
    } cases[] = {{{100, 100}, "Label"},
                 {{1000, 100}, "Back"},
                 {{639, 700}, "Label"},
                 {{641, 700}, "Back"},
                 {{-5, 100}, nullptr}};
    for (const Case& c : cases) {
        Engine::GameObject* hit = Engine::UiSystem::Raycast(c.at);
        EXPECT_EQ(hit != nullptr ? hit->Name() : std::string("none"), c.hit != nullptr ? c.hit : "none")
            << c.at.x << ", " << c.at.y;
    }
    Tap({100, 100});
    Tap({1000, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));

    // A graphic that is no raycast target, and a group that blocks no hits, let the pointer through.
    label->gameObject()->GetComponent<Engine::Text>()->RaycastTarget = false;
    EXPECT_EQ(Engine::UiSystem::Raycast({100, 100})->Name(), "Front");
    left->gameObject()->AddComponent<Engine::CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_EQ(Engine::UiSystem::Raycast({100, 100})->Name(), "Back");
    // Raising the back canvas above the front one.
    left->gameObject()->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts = true;
    back->SetSortingOrder(9);
    EXPECT_EQ(Engine::UiSystem::Raycast({100, 100})->Name(), "Back");
    // A disabled canvas neither draws nor is hit.
    back->SetEnabled(false);
    EXPECT_EQ(Engine::UiSystem::Raycast({1000, 100}), nullptr);
    clicks.clear();
    Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
    EXPECT_EQ(Drawn("Back"), nullptr);
}

TEST_F(UiInputTest, APressThatSlidesOffTheButtonDoesNotClick)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeButton("A", canvas, {0, 0}, {0.5f, 1});
    Button* b = MakeButton("B", canvas, {0.5f, 0}, {1, 1});
    Frame();
    Engine::Input::QueuePointerDown(0, {100, 100});
    Engine::Input::QueuePointerMove(0, {900, 100});
    Engine::Input::QueuePointerUp(0, {900, 100});
    Frame();
    EXPECT_TRUE(clicks.empty());
    // A non-interactable button and one under a non-interactable group ignore clicks.
    b->SetInteractable(false);
    Tap({900, 100});
    b->SetInteractable(true);
    b->gameObject()->AddComponent<Engine::CanvasGroup>()->Interactable = false;
    Tap({900, 100});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInputTest, ToggleGroupKeepsOneOn)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rect =
            MakeRect("T" + std::to_string(i), canvas, {i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0.5f, 0.5f}, {0, 0});
        rect->gameObject()->AddComponent<Engine::Image>();
        auto* t = rect->gameObject()->AddComponent<Engine::Toggle>();
        t->SetGroup(group);
        t->OnValueChanged().Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();
    Tap({100, 300});
    Tap({1000, 300});
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    // The one that is on stays on when clicked: the group allows none off.
    Tap({1000, 300});
    EXPECT_TRUE(toggles[2]->IsOn());
    group->AllowSwitchOff = true;
    Tap({1000, 300});
    EXPECT_FALSE(toggles[2]->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiInputTest, ASliderFollowsThePointerAndMovesItsFill)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* track = MakeRect("Track", canvas, {0, 0}, {0, 0}, {0, 0}, {400, 40}, {100, 100});
    track->gameObject()->AddComponent<Engine::Image>();
    RectTransform* fill = MakeRect("Fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    slider->FillRect = fill;
    slider->MinValue = 0;
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    std::vector<float> values;
    slider->OnValueChanged().Add([&values](float v) { values.push_back(v); });
    Frame();
    // The track spans x 100..500 on screen; 0.37 of it rounds to 4.
    Tap({100 + 0.37f * 400, 720 - 120});
    EXPECT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.4f);
    slider->SetValue(42);
    EXPECT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{4, 10}));
}

// Limits count UTF-16 units: "😀" is two, "中" one; a character that would
// pass the limit is refused whole.
TEST_F(UiInputTest, InputFieldLimitsCountUtf16UnitsAndNeverSplitACharacter)
{
    struct Case {
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {5, "ab😀c", "ab😀c"},   {5, "ab😀cd", "ab😀c"}, {4, "ab😀c", "ab😀"},    {3, "ab😀c", "abc"},
        {2, "中文字", "中文"}, {1, "😀", ""},         {0, "中😀文", "中😀文"},
    };
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeRect("Field", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
                      ->gameObject()
                      ->AddComponent<Engine::InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetCharacterLimit(0);
        field->SetText("");
        field->SetCharacterLimit(c.limit);
        field->Type(c.typed);
        EXPECT_EQ(field->GetText(), c.kept);
    }
    // Text set from code is cut on a character boundary too, and so is a limit lowered later.
    field->SetCharacterLimit(4);
    field->SetText("中文😀abc");
    EXPECT_EQ(field->GetText(), "中文😀");
    EXPECT_EQ(Engine::Utf8::Utf16Length(field->GetText()), 4u);
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "中文");
}

TEST_F(UiInputTest, InputFieldTakesTypedTextWhileFocused)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Field", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
    RectTransform* shown = MakeRect("Text", rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    field->TextComponent = shown->gameObject()->AddComponent<Engine::Text>();
    field->SetCharacterLimit(3);
    std::vector<std::string> ended;
    field->OnEndEdit().Add([&ended](const std::string& t) { ended.push_back(t); });
    Frame();

    Engine::Input::QueueText("x"); // not focused yet: ignored
    Frame();
    EXPECT_EQ(field->GetText(), "");
    Tap({640, 360});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Engine::Input::TextInputActive());
    Engine::Input::QueueText("名字");
    Frame();
    Engine::Input::QueueText("😀"); // two units: one too many
    Frame();
    EXPECT_EQ(field->GetText(), "名字");
    Engine::Input::QueueKey(Engine::KeyCode::Backspace, true);
    Frame();
    EXPECT_EQ(field->GetText(), "名");
    EXPECT_EQ(field->TextComponent->GetText(), "名");
    Engine::Input::QueueKey(Engine::KeyCode::Return, true);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Engine::Input::TextInputActive());
    EXPECT_EQ(ended, (std::vector<std::string>{"名"}));
}

// A 200 x 100 viewport over a 200 x 500 content column.
TEST_F(UiInputTest, AScrollViewMovesItsContentByDragAndByNormalisedPosition)
{
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("View", canvas, {0, 1}, {0, 1}, {0, 1}, {200, 100}, {0, 0});
    view->gameObject()->AddComponent<Engine::Image>();
    RectTransform* content = MakeRect("Content", view, {0, 1}, {0, 1}, {0, 1}, {200, 500});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->Content = content;
    scroll->Horizontal = false;
    std::vector<float> changes;
    scroll->OnValueChanged().Add([&changes](Vector2 p) { changes.push_back(p.y); });
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f); // at the top

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400.0f);
    Frame();
    scroll->SetVerticalNormalizedPosition(0.75f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100.0f);
    Frame();
    EXPECT_EQ(changes, (std::vector<float>{0.0f, 0.75f}));

    // The drag begins past the threshold, at (100, 30); from there the content follows
    // the pointer up by 40 units; past the end it stops.
    Engine::Input::QueuePointerDown(0, {100, 50});
    Engine::Input::QueuePointerMove(0, {100, 30});
    Engine::Input::QueuePointerMove(0, {100, -10});
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 140.0f);
    Engine::Input::QueuePointerMove(0, {100, -900});
    Engine::Input::QueuePointerUp(0, {100, -900});
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(changes.size(), 4u);
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// The UI classes in a template file: fields, references and button bindings.
TEST_F(UiInputTest, AUiTemplateLoadsWithItsBindings)
{
    Engine::Screen::SetSize(2560, 1440); // scale 2 by height
    Engine::GameObject* panel = Engine::Instantiate("Templates/UiPanel");
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(panel, nullptr);
    Frame();
    const Engine::UiDraw* close = Drawn("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->screenRect, (Engine::Rect{2560 - 160, 0, 160, 160}));
    EXPECT_EQ(close->canvasOrder, 3);
    EXPECT_EQ(close->sprite->name, "Dot");
    EXPECT_EQ(close->color.a, 0.5f);
    const Engine::UiDraw* title = Drawn("Title");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->runs.size(), 1u);
    EXPECT_TRUE(title->runs[0].bold);
    EXPECT_EQ(title->runs[0].fontSize, 60); // 30 canvas units at scale 2
    EXPECT_EQ(title->align, Engine::UiDraw::Align::Center);

    Tap({2500, 50});
    EXPECT_EQ(panel->GetComponent<Recorder>()->pings, 1);
    // Tab A starts on with its mark shown; tab B takes over.
    auto* tabA = panel->transform()->Find("TabA")->gameObject()->GetComponent<Engine::Toggle>();
    auto* tabB = panel->transform()->Find("TabB")->gameObject()->GetComponent<Engine::Toggle>();
    EXPECT_TRUE(tabA->IsOn());
    EXPECT_NE(Drawn("MarkA"), nullptr);
    Tap({2 * 110 + 50, 1440 - 50});
    EXPECT_TRUE(tabB->IsOn());
    EXPECT_FALSE(tabA->IsOn());
    EXPECT_EQ(Drawn("MarkA"), nullptr); // faded out
    // The rows were stacked by the layout; the second lies below the mask and is clipped.
    const Engine::UiDraw* row1 = Drawn("Row1");
    ASSERT_NE(row1, nullptr);
    EXPECT_TRUE(row1->clipped);
    EXPECT_EQ(row1->screenRect.y, 720 - 100 + 2 * 70);
    EXPECT_EQ(row1->clipRect, (Engine::Rect{1280 - 200, 720 - 100, 400, 200}));
}

} // namespace
} // namespace EngineTest
