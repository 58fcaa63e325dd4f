/*
 * Feeds queued key and pointer events to the engine and checks what scripts see of them. Events
 * wait in a queue until a frame applies them, so the tests queue first, then call Frame, then look
 * at Input or the trace. For pointers, the hit test set by the test turns a position into an
 * object, and the event goes to the nearest handler on that object or above it. Widget and Dragger
 * write the calls they get into the shared trace, whose order is what the tests compare.
 */
#include "EngineTestSupport.h"

#include "engine/Input.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::KeyCode;
using Engine::PointerEventData;

class InputTest : public EngineFixture {};

TEST_F(InputTest, KeysWentDownAndUpForOneFrame)
{
    Input::QueueKey(KeyCode::LeftArrow, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow)); // applied by the next frame
    // The press frame reports both GetKeyDown and GetKey. One frame later GetKeyDown is false
    // again, while GetKey holds until the release is applied.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Input::QueueKey(KeyCode::LeftArrow, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::AnyKey());
}

// Writes the pointer events it receives into the trace.
class Widget : public Engine::Behaviour,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IPointerClickHandler,
               public Engine::IPointerEnterHandler,
               public Engine::IPointerExitHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }

private:
    void Note(const std::string& what) { Trace().push_back(Name() + "." + what); }
};

class Dragger : public Engine::Behaviour,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { Trace().push_back(Name() + ".begin"); }
    void OnDrag(const PointerEventData& d) override
    {
        // Writes the horizontal movement since the previous pointer event as a whole number, so
        // the trace text does not depend on float formatting.
        Trace().push_back(Name() + ".drag " + std::to_string(static_cast<int>(d.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { Trace().push_back(Name() + ".end"); }
};

TEST_F(InputTest, PointersFollowTouchRules)
{
    // Two widgets side by side: x < 100 is "left", x >= 100 "right"; the
    // left one has a child label that bubbles to it.
    GameObject* left = GameObject::Create("left");
    left->AddComponent<Widget>();
    GameObject* label = GameObject::Create("label", left->transform());
    GameObject* right = GameObject::Create("right");
    right->AddComponent<Widget>();
    // The label covers x < 50 and has no handlers of its own, so a press at x = 10 shows the
    // bubbling to left, while one at x = 60 hits left directly. A y above 500 hits nothing.
    Input::SetHitTest([=](Engine::Vector2 p) -> GameObject* {
        if (p.y > 500)
            return nullptr;
        return p.x < 50 ? label : p.x < 100 ? left : right;
    });

    // The events of a case are all applied in one frame, so the expected list also shows that they
    // are handled one by one in queue order and not merged into a final position.
    struct Case {
        std::string name;
        std::function<void()> events;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"HoverWithoutPressReachesNothing",
         [] {
             Input::QueuePointerMove(0, {10, 10});
         },
         {}},
        {"TapClicks",
         [] {
             Input::QueuePointerDown(0, {10, 10});
             Input::QueuePointerUp(0, {12, 10});
         },
         {"left.enter", "left.down", "left.up", "left.click", "left.exit"}},
        {"SlidingOffMovesEnterAndExitAndCancelsTheClick",
         [] {
             // Enter and exit follow the pointer, but up goes to the object that was pressed. The
             // release is over right, so left gets no click, and right gets the exit that ends the
             // touch.
             Input::QueuePointerDown(0, {60, 10});
             Input::QueuePointerMove(0, {150, 10});
             Input::QueuePointerUp(0, {150, 10});
         },
         {"left.enter", "left.down", "left.exit", "right.enter", "left.up", "right.exit"}},
        {"SlidingBackStillClicks",
         [] {
             // The click depends on where the release happens, not on the path: leaving left and
             // coming back still clicks.
             Input::QueuePointerDown(0, {60, 10});
             Input::QueuePointerMove(0, {150, 10});
             Input::QueuePointerMove(0, {70, 10});
             Input::QueuePointerUp(0, {70, 10});
         },
         {"left.enter", "left.down", "left.exit", "right.enter", "right.exit", "left.enter", "left.up", "left.click",
          "left.exit"}},
        {"ReleaseOverNothing",
         [] {
             // The pressed object gets its up even when the release hits no object at all.
             Input::QueuePointerDown(0, {150, 10});
             Input::QueuePointerMove(0, {150, 600});
             Input::QueuePointerUp(0, {150, 600});
         },
         {"right.enter", "right.down", "right.exit", "right.up"}},
    };
    for (const Case& c : cases) {
        TakeTrace();
        c.events();
        Frame();
        EXPECT_EQ(TakeTrace(), c.expected) << c.name;
        EXPECT_FALSE(Input::IsPointerPressed(0)) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, DragBeginsPastTheThresholdOnThePressedObject)
{
    GameObject* list = GameObject::Create("list");
    list->AddComponent<Dragger>();
    GameObject* item = GameObject::Create("item", list->transform());
    // Hits go to item, which has no drag handlers, so the drag is handled by its parent list.
    Input::SetHitTest([=](Engine::Vector2) { return item; });
    Input::QueuePointerDown(1, {0, 0});
    Input::QueuePointerMove(1, {5, 0});  // below the threshold
    Input::QueuePointerMove(1, {15, 0}); // begins
    Input::QueuePointerMove(1, {25, 0});
    Input::QueuePointerUp(1, {25, 0});
    Frame();
    // The move to 5 is too short and the move to 15 begins the drag. That same move is also
    // reported as a drag, measured from the previous position and not from the press: 15 - 5 = 10,
    // then 25 - 15 = 10.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"list.begin", "list.drag 10", "list.drag 10", "list.end"}));
}

} // namespace
} // namespace EngineTest
