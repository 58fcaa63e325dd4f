/*
 * Checks how windows are shown, found, hidden, drawn and refused by the window manager. Displayed
 * windows are listed in the order they were shown, and the last one is current; drawing order is
 * separate and is the order of the children under uiRoot. Hiding takes a window off the list at
 * once, while its object lives until the next Frame. Hooks and sounds are followed through a
 * trace, which TakeTrace hands over and empties, so tests call it to drop what happened earlier.
 */
#include "WindowTestSupport.h"

#include "engine/Object.h"

namespace uitest {
namespace {

using Engine::GameObject;

class GUI_ManagerTest : public WindowFixture {};

TEST_F(GUI_ManagerTest, ShowFindAndHideByName)
{
    GUI_Window* a = Manager().ShowWindowWithName("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->WindowName(), "A");
    GameObject* object = a->WindowObject();
    EXPECT_EQ(object->Name(), "WindowA");
    EXPECT_EQ(object->transform()->Parent(), uiRoot->transform());
    EXPECT_EQ(object->transform()->LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(Manager().FindWindowWithName("A"), a);
    EXPECT_EQ(Manager().ShowWindowWithName<RecordingWindow>("A"), a);
    // The typed find checks the class too: A is shown, but it is not an OnTopWindow, so the result
    // is null.
    EXPECT_EQ(Manager().FindWindowWithName<OnTopWindow>("A"), nullptr);
    EXPECT_EQ(Manager()._CurShowWindow(), a);

    Engine::Ref<GameObject> kept(object);
    Manager().HideWindowWithName("A");
    EXPECT_EQ(Manager().FindWindowWithName("A"), nullptr);
    EXPECT_EQ(Manager()._CurShowWindow(), nullptr);
    EXPECT_TRUE(kept); // destroyed at the end of the frame
    Frame();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GUI_ManagerTest, TheLastShownIsCurrentAndHigherOrderIsDrawnAbove)
{
    GUI_Window* b = Manager().ShowWindowWithName("B");     // Order 10
    GUI_Window* low = Manager().ShowWindowWithName("Low"); // Order -5
    // Low was shown last and so is current, although its order of -5 puts it beneath B. OnTop
    // follows the same rule.
    EXPECT_EQ(Manager()._CurShowWindow(), low);
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"WindowLow", "WindowB"}));
    EXPECT_TRUE(Manager().OnTop("Low"));
    EXPECT_FALSE(Manager().OnTop("B"));
    (void)b;
}

struct SortCase {
    std::vector<std::string> shows;
    std::vector<std::string> drawn; // window names, lowest first
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
// fails; otherwise the struct would appear as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os)
{
    for (const std::string& s : c.shows)
        *os << s << ' ';
}

class SortWindowTest : public WindowFixture, public ::testing::WithParamInterface<SortCase> {};

// A and A2 share Order 0; Low is -5, B is 10. Equal orders keep the order in
// which they were shown.
TEST_P(SortWindowTest, DrawingOrderFollowsOrderThenShowOrder)
{
    for (const std::string& name : GetParam().shows)
        ASSERT_NE(Manager().ShowWindowWithName(name), nullptr) << name;
    std::vector<std::string> drawn;
    // Goes from the lowest drawn child to the highest and looks up the window of each, since the
    // display list is in show order and cannot tell.
    for (Engine::Transform* child : uiRoot->transform()->Children()) {
        for (GUI_Window* w : Manager().DisplayedWindows().GetAllWindows())
            if (w->WindowObject() == child->gameObject())
                drawn.push_back(w->WindowName());
    }
    EXPECT_EQ(drawn, GetParam().drawn);
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), GetParam().shows);
}

// B, A, Low, A2 have the orders 10, 0, -5, 0, which sorts to Low, A, A2, B. Showing A2 before A
// swaps just these two in the result, which proves the sort stable.
INSTANTIATE_TEST_SUITE_P(Cases, SortWindowTest,
                         ::testing::Values(SortCase{{"A", "A2"}, {"A", "A2"}}, SortCase{{"A2", "A"}, {"A2", "A"}},
                                           SortCase{{"B", "A", "Low", "A2"}, {"Low", "A", "A2", "B"}},
                                           SortCase{{"A2", "B", "Low", "A"}, {"Low", "A2", "A", "B"}}));

TEST_F(GUI_ManagerTest, ShowingAShownWindowAgainKeepsItsPlaceAndPlaysItsSoundAgain)
{
    GUI_Window* a = Manager().ShowWindowWithName("A");
    Manager().ShowWindowWithName("B");
    Frame();
    // Drops the lines of the first show, so the last check sees the second one alone. The sounds
    // list is not emptied and therefore holds Open_A twice.
    TakeTrace();
    // Moved by hand: showing again does not sort again.
    a->WindowObject()->transform()->SetSiblingIndex(5);

    EXPECT_EQ(Manager().ShowWindowWithName("A"), a);
    Frame();
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"WindowB", "WindowA"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Open_A", "Open_A"}));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"WindowA.PreShow active listed", "sound Open_A listed"}));
}

TEST_F(GUI_ManagerTest, AHiddenWindowShownAgainIsANewObjectFromItsTemplate)
{
    GUI_Window* first = Manager().ShowWindowWithName("A");
    Engine::Ref<GUI_Window> old(first);
    Frame();
    Manager().HideWindowWithName("A");
    // Hiding took the name off the list at once, so this call cannot find the first window and
    // makes another while the first still waits for its destruction.
    GUI_Window* second = Manager().ShowWindowWithName("A"); // same frame: the old one is still there
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(Manager().FindWindowWithName("A"), second);
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"WindowA"}));
}

// After the current window is hidden, the one that becomes current is told, if it has a handler.
// Top lies beneath A and B, so its call comes when both are gone.
TEST_F(GUI_ManagerTest, HidingTheCurrentWindowTellsOnlyAnOnTopHandlerBelowIt)
{
    auto* top = Manager().ShowWindowWithName<OnTopWindow>("Top");
    ASSERT_NE(top, nullptr);
    Manager().ShowWindowWithName("A");
    Manager().ShowWindowWithName("B");

    Manager().HideWindowWithName("B"); // A is current now: no handler
    EXPECT_EQ(top->onTopCalls, 0);
    Manager().HideWindowWithName("A"); // Top is current now
    EXPECT_EQ(top->onTopCalls, 1);
    EXPECT_EQ(Manager()._CurShowWindow(), top);

    Manager().ShowWindowWithName("A");
    Manager().ShowWindowWithName("B");
    Manager().HideWindowWithName("A"); // not the current one: B stays on top
    EXPECT_EQ(top->onTopCalls, 1);
}

TEST_F(GUI_ManagerTest, TheUnloadSweepKeepsMarkedWindowsOnly)
{
    Manager().ShowWindowWithName("Kept");
    Manager().ShowWindowWithName("A");
    Manager().ClearOnUnload();
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"Kept"}));

    // Three unmarked windows in a row: a sweep that removed entries while walking forward would
    // skip the one that slides into the freed place.
    Manager().ShowWindowWithName("Low");
    Manager().ShowWindowWithName("B");
    Manager().ShowWindowWithName("A2");
    Manager().ClearOnUnload();
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"Kept"}));
    Frame();
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"WindowKept"}));
}

TEST_F(GUI_ManagerTest, TheSweepOverUnmarkedWindowsHidesAllOfThem)
{
    for (const char* name : {"A", "B", "Low"})
        Manager().ShowWindowWithName(name);
    TakeTrace();
    Manager().ClearOnUnload();
    EXPECT_TRUE(Manager().DisplayedWindows().GetAllDisplayWindow().empty());
    std::vector<std::string> hides;
    // A trace line starts with the object's name and a dot, as in WindowA.PreHide, so cutting at
    // the first dot leaves the name.
    for (const std::string& line : TakeTrace())
        if (line.find(".PreHide") != std::string::npos)
            hides.push_back(line.substr(0, line.find('.')));
    EXPECT_EQ(hides, (std::vector<std::string>{"WindowA", "WindowB", "WindowLow"}));
}

TEST_F(GUI_ManagerTest, AWindowWhoseObjectWentIsDroppedWithoutHooksAndCanBeShownAgain)
{
    GUI_Window* a = Manager().ShowWindowWithName("A");
    Manager().ShowWindowWithName("B");
    // The object goes without a call to the manager. Showing A must then give a new window, not
    // the dead one, and list it last: A, B becomes B, A.
    Engine::Destroy(a->WindowObject());
    Frame();
    TakeTrace();

    GUI_Window* again = Manager().ShowWindowWithName("A");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"B", "A"}));

    Engine::Destroy(again->WindowObject());
    Frame();
    // Emptied after the object is gone, so a line with WindowA further down could come from the
    // sweep alone.
    TakeTrace();
    Manager().ClearOnUnload();
    EXPECT_TRUE(Manager().DisplayedWindows().GetAllDisplayWindow().empty());
    for (const std::string& line : TakeTrace())
        EXPECT_EQ(line.find("WindowA"), std::string::npos) << line;
}

TEST_F(GUI_ManagerTest, FindingWithoutCreationMakesNothing)
{
    const std::size_t before = Engine::Object::LiveCount();
    EXPECT_EQ(Manager().FindWindowWithName("A", false), nullptr);
    EXPECT_EQ(Engine::Object::LiveCount(), before);

    GUI_Window* made = Manager().FindWindowWithName("A", true); // made, but not shown
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(Manager().DisplayedWindows().HasWindow("A"));
    EXPECT_NE(Manager().FindWindowWithName("A", true), made); // untracked: another one
}

TEST_F(GUI_ManagerTest, TheWaitingQueueShowsInTheOrderPushedAndIgnoresEmptyNames)
{
    Manager().PushWndToWaitingQueue("");
    EXPECT_TRUE(Manager().WaitingQueue().empty());
    Manager().PushWndToWaitingQueue("B");
    Manager().PushWndToWaitingQueue("A");
    // Shows the waiting names and empties the queue. B goes first, so A ends up as the current
    // window.
    Manager().ShowWaitingQueue();
    EXPECT_TRUE(Manager().WaitingQueue().empty());
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(GUI_ManagerTest, OnTopIsFalseForAnEmptyListOrANameNotShown)
{
    EXPECT_FALSE(Manager().OnTop("A"));
    // With nothing shown there is no current name, and an empty name must not count as equal to
    // that.
    EXPECT_FALSE(Manager().OnTop(""));
    Manager().ShowWindowWithName("A");
    EXPECT_FALSE(Manager().OnTop("B"));
    EXPECT_TRUE(Manager().OnTop("A"));
}

TEST_F(GUI_ManagerTest, HideAllHidesFirstShownFirst)
{
    for (const char* name : {"Kept", "B", "A"})
        Manager().ShowWindowWithName(name);
    TakeTrace();
    // The mark that saves Kept from ClearOnUnload has no effect here: Kept is hidden too, and
    // first, as it was shown first.
    Manager().HideAllWindow();
    EXPECT_TRUE(Manager().DisplayedWindows().GetAllDisplayWindow().empty());
    std::vector<std::string> hides;
    for (const std::string& line : TakeTrace())
        if (line.find(".PreHide") != std::string::npos)
            hides.push_back(line.substr(0, line.find('.')));
    EXPECT_EQ(hides, (std::vector<std::string>{"WindowKept", "WindowB", "WindowA"}));
}

TEST_F(GUI_ManagerTest, TheHideCurrentFlagHidesTheCurrentWindowFirst)
{
    Manager().ShowWindowWithName("A");
    Manager().ShowWindowWithName("B", true);
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"B"}));
    Manager().ShowWindowWithName("B", true); // the current one itself stays
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"B"}));
}

// The window table and its content errors.

TEST_F(GUI_ManagerTest, ARepeatedWindowNameIsLoggedAndItsFirstRowKept)
{
    // The table is read again with an empty error list, so the message must come from this Init. A
    // later row for A must not replace the WindowA of the first.
    errors.clear();
    Manager().Init();
    EXPECT_TRUE(ErrorMentions({"\"A\"", "twice"}));
    ASSERT_NE(Manager().FindWindowInfo("A"), nullptr);
    EXPECT_EQ(Manager().FindWindowInfo("A")->PrefabName, "WindowA");
    ASSERT_NE(Manager().FindWindowInfo("Last"), nullptr); // the rows after it still load
}

struct RefusedCase {
    std::string window;
    std::vector<std::string> mentions;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.window; }

class RefusedWindowTest : public WindowFixture, public ::testing::WithParamInterface<RefusedCase> {};

// Nothing is shown, nothing is left behind, and the log says why.
TEST_P(RefusedWindowTest, GivesNoneLogsAndLeavesNoObject)
{
    // This frame lets earlier destruction finish before the count is taken; the one after the show
    // removes a refused object. Without them the counts could differ for other reasons.
    Frame();
    const std::size_t before = Engine::Object::LiveCount();
    errors.clear();
    EXPECT_EQ(Manager().ShowWindowWithName(GetParam().window), nullptr);
    Frame();
    EXPECT_EQ(Engine::Object::LiveCount(), before);
    EXPECT_TRUE(Manager().DisplayedWindows().GetAllDisplayWindow().empty());
    EXPECT_TRUE(ErrorMentions(GetParam().mentions)) << (errors.empty() ? std::string("no error") : errors.front());
}

// The cases fail at different points: no row in the table, no template at the row's path, a class
// that is not a window, a class that is unknown, and a template without the child that a field
// needs.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedWindowTest,
                         ::testing::Values(RefusedCase{"NoSuchWindow", {"NoSuchWindow", "window table"}},
                                           RefusedCase{"NoTemplate", {"NoTemplate", "GUI/UIPrefab/WindowMissing"}},
                                           RefusedCase{"NotAWindow", {"NotAWindow", "Image", "destroyed"}},
                                           RefusedCase{"NoClass", {"NoClass", "NoSuchWindowClass", "destroyed"}},
                                           RefusedCase{"NeedyBroken",
                                                       {"GUI/UIPrefab/WindowNeedyBroken", "NeedyWindow",
                                                        "child \"Panel/Title\"", "field _Title"}}));

TEST_F(GUI_ManagerTest, AClassNamedWithBlanksIsAddedToATemplateWithoutIt)
{
    auto* window = Manager().ShowWindowWithName<RecordingWindow>("Added");
    ASSERT_NE(window, nullptr);
    // One component, not two: a second would run the window's hooks again on the same object.
    EXPECT_EQ(window->gameObject()->GetComponents<RecordingWindow>().size(), 1u);
    EXPECT_EQ(window->WindowName(), "Added");
}

TEST_F(GUI_ManagerTest, ATemplateWithWhatItsClassNeedsMakesTheWindow)
{
    auto* window = Manager().ShowWindowWithName<NeedyWindow>("Needy");
    ASSERT_NE(window, nullptr);
    // Reading t through _Title shows that the field was bound to the template's label, the one
    // NeedyBroken is refused for.
    EXPECT_EQ(window->_Title->GetText(), "t");
    EXPECT_TRUE(window->MissingFromTemplate().empty());
    EXPECT_TRUE(errors.empty());
}

// The needs are checked before the hooks run, so a class with an unbound field does not reach
// OnAwake, where it could use it.
TEST_F(GUI_ManagerTest, ABrokenTemplatesClassHooksStaySilent)
{
    Manager().ShowWindowWithName("NeedyBroken");
    Frame();
    for (const std::string& line : TakeTrace())
        EXPECT_EQ(line.find("OnAwake"), std::string::npos) << line;
}

TEST_F(GUI_ManagerTest, WithoutARootWindowsStayAtTheSceneRoot)
{
    // Once the frame has destroyed the root there is no parent for a window, which must still be
    // shown and not refused.
    Engine::Destroy(uiRoot);
    Frame();
    GUI_Window* a = Manager().ShowWindowWithName("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->WindowObject()->transform()->Parent(), nullptr);
}

} // namespace
} // namespace uitest
