/*
 * Drives toggle rows, a page tab and a toggle group through switches and compares the callbacks
 * they raise with an expected list of strings. An item keeps two states that can drift apart: the
 * widget's own, read through IsSelect, and the one last reported, read through IsOn; a report is
 * due when a heard change differs from the latter. Items are built by hand or from templates,
 * given callbacks through InitToggleItem, then switched with Select and DeSelect. The group tests
 * apply the same idea to a group that raises one event for its members.
 */
#include "ListFixture.h"

#include "ui/ExtrToggle.h"
#include "ui/ExtrToggleGroup.h"
#include "ui/GUI_ExtendToggleItem.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_ToggleItem.h"

#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

namespace uilisttest {
namespace {

// A toggle item of the test: a pooled row that is its own T.
class TestToggleItem : public GUI_ToggleItem<TestToggleItem> {};

// Receives the page tab events wired in a template.
class TabListener : public Engine::Behaviour {
public:
    // Entries carry the index handed in, so a test sees both which event was raised and with what
    // argument.
    std::vector<std::string> heard;
    void Selected(int index) { heard.push_back("selected " + std::to_string(index)); }
    void DeSelected(int index) { heard.push_back("deselected " + std::to_string(index)); }
};

class ToggleItemTest : public ListFixture {
protected:
    // Templates create components by class name and event entries call methods by name, so both
    // classes and the two listener methods have to be registered before a test instantiates a
    // template.
    void SetUp() override
    {
        ListFixture::SetUp();
        auto item = Engine::ClassRegistry::Register<TestToggleItem>("TestToggleItem");
        ToggleItemFields(item);
        Engine::ClassRegistry::Register<TabListener>("TabListener")
            .Method("Selected", &TabListener::Selected)
            .Method("DeSelected", &TabListener::DeSelected);
    }

    // Builds an item whose callbacks write its name into the shared list. The mark starts
    // inactive, so a mark that shows later was switched on by the item.
    TestToggleItem* MakeItem(const std::string& name)
    {
        auto* o = Engine::GameObject::Create(name);
        auto* mark = Engine::GameObject::Create(name + "Mark", o->transform());
        mark->SetActive(false);
        o->AddComponent<Engine::Toggle>();
        auto* item = o->AddComponent<TestToggleItem>();
        item->ExtendCheckMark = mark;
        item->InitToggleItem([this](TestToggleItem* t) { heard.push_back(t->Name() + " selected"); },
                             [this](TestToggleItem* t) { heard.push_back(t->Name() + " deselected"); });
        return item;
    }
    bool MarkShown(TestToggleItem* item) { return item->ExtendCheckMark->ActiveSelf(); }

    // One list for all items of a test, so the order of reports between two items can be checked
    // as well.
    std::vector<std::string> heard;
};

TEST_F(ToggleItemTest, AToggleItemReportsOnlyChangesAwayFromTheStateLastReported)
{
    TestToggleItem* a = MakeItem("A");
    a->Select();
    EXPECT_EQ(heard, (std::vector<std::string>{"A selected"}));
    EXPECT_TRUE(MarkShown(a));

    // Switched off while the item does not listen: nothing is reported and
    // the item still counts itself on.
    a->SetEnabled(false);
    // The widget goes off here while the item's reported state stays true, which is the split the
    // next two checks read.
    a->DeSelect();
    a->SetEnabled(true);
    EXPECT_FALSE(a->IsSelect());
    EXPECT_TRUE(a->IsOn());
    // Switched on again: equal to the state last reported, so no echo.
    a->Select();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(a->IsSelect());

    // Widget and reported state are both true again, so this is a real change: it is reported, and
    // the mark goes with it.
    a->DeSelect();
    EXPECT_EQ(heard, (std::vector<std::string>{"A selected", "A deselected"}));
    EXPECT_FALSE(MarkShown(a));
    EXPECT_FALSE(a->IsOn());
}

// The reverse of the case above: the widget is on while the item counts itself off. Switching the
// widget off then matches the reported state, so no callback runs, yet widget and mark must both
// end up off.
TEST_F(ToggleItemTest, AnEchoEqualToTheLastStateSetsTheWidgetBack)
{
    TestToggleItem* a = MakeItem("A");
    a->SetEnabled(false);
    a->Select(); // unheard: the item still counts itself off
    a->SetEnabled(true);
    a->DeSelect(); // a change to false, equal to the state last reported
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(a->IsSelect());
    EXPECT_FALSE(MarkShown(a));
}

TEST_F(ToggleItemTest, SelectingAnotherItemOfTheGroupDeselectsTheFirst)
{
    auto* group = Engine::GameObject::Create("Group")->AddComponent<Engine::ToggleGroup>();
    TestToggleItem* a = MakeItem("A");
    TestToggleItem* b = MakeItem("B");
    a->RegistToGroup(group);
    b->RegistToGroup(group);
    a->Select();
    // Drops "A selected", so the list below holds just the exchange between the two items.
    heard.clear();
    // Selecting B makes the group switch A off first, so A's report comes before B's.
    b->Select();
    EXPECT_EQ(heard, (std::vector<std::string>{"A deselected", "B selected"}));
    EXPECT_FALSE(MarkShown(a));
    EXPECT_TRUE(MarkShown(b));
}

// Two full rounds of press and release give four reports, and the mark is not shown at the end.
TEST_F(ToggleItemTest, InButtonModeEveryPressReportsAgain)
{
    TestToggleItem* a = MakeItem("A");
    a->AsButton();
    for (int i = 0; i < 2; ++i) {
        a->Select();
        a->DeSelect();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"A selected", "A deselected", "A selected", "A deselected"}));
    EXPECT_FALSE(MarkShown(a)) << "the check mark belongs to toggle mode";
}

TEST_F(ToggleItemTest, ARecycledItemHasNoCallbacksNoGroupAndIsOff)
{
    auto* group = Engine::GameObject::Create("Group")->AddComponent<Engine::ToggleGroup>();
    auto proto = MakeTemplate("Item", {{"name", "Item"},
                                       {"components", nlohmann::json::array({{{"class", "RectTransform"}},
                                                                             {{"class", "Toggle"}},
                                                                             {{"class", "TestToggleItem"}}})}});
    GUI_LogicObjectPool pool(proto, 0, 1);
    auto* item = dynamic_cast<TestToggleItem*>(pool.GetOneLogicComponent());
    ASSERT_NE(item, nullptr);
    item->InitToggleItem([this](TestToggleItem*) { heard.push_back("selected"); },
                         [this](TestToggleItem*) { heard.push_back("deselected"); });
    item->RegistToGroup(group);
    item->Select();
    // Recycling switches the item off, but silently: the list still holds the single "selected"
    // and no "deselected". The item also leaves its group, seen from both ends: the widget has no
    // group and the group has no members.
    item->Recycle();
    EXPECT_EQ(heard, (std::vector<std::string>{"selected"}));
    EXPECT_FALSE(item->IsSelect());
    EXPECT_FALSE(item->IsOn());
    EXPECT_EQ(item->Target()->Group(), nullptr);
    EXPECT_TRUE(group->Toggles().empty());

    // Reused: it reports again once given callbacks.
    ASSERT_EQ(pool.GetOneLogicComponent(), item);
    // The pool hands the same row out again. Its old callbacks are gone, so this switch adds
    // nothing to the list, though it does leave the item on.
    item->Select();
    EXPECT_EQ(heard.size(), 1u);
    item->InitToggleItem([this](TestToggleItem*) { heard.push_back("selected again"); }, nullptr);
    // The item is still on from the unheard Select, so it has to go off before the next Select
    // counts as a change. The deselect callback is null here, which the item accepts.
    item->DeSelect();
    item->Select();
    EXPECT_EQ(heard.back(), "selected again");
}

TEST_F(ToggleItemTest, APageTabReportsItsIndexThroughTheTemplateEvents)
{
    // The listener sits on the parent and carries an id; the tab is a child whose two event lists
    // refer to that id and name the method to call. ToggleIndex is the argument passed on, so
    // index 2 arrives as "selected 2".
    nlohmann::json tab = {
        {"name", "Tabs"},
        {"components", nlohmann::json::array({{{"class", "TabListener"}, {"id", "listener"}}})},
        {"children",
         nlohmann::json::array(
             {{{"name", "Tab"},
               {"components", nlohmann::json::array({
                                  {{"class", "Toggle"}},
                                  {{"class", "GUI_ExtendToggleItem"},
                                   {"fields",
                                    {{"ToggleIndex", 2},
                                     {"OnSelectItem", nlohmann::json::array({{{"target", {{"ref", "listener"}}},
                                                                              {"method", "Selected"}}})},
                                     {"OnDeSelectItem", nlohmann::json::array({{{"target", {{"ref", "listener"}}},
                                                                                {"method", "DeSelected"}}})}}}},
                              })}}})},
    };
    Engine::GameObject* tabs = MakeTemplate("Tabs", tab)->Instantiate();
    ASSERT_NE(tabs, nullptr) << (errors.empty() ? "" : errors.front());
    auto* item = tabs->transform()->Find("Tab")->gameObject()->GetComponent<GUI_ExtendToggleItem>();
    bool baseCalled = false;
    // The tab reports through its template events instead of the callback given here, so the flag
    // has to stay false.
    item->InitToggleItem([&baseCalled](GUI_ExtendToggleItem*) { baseCalled = true; }, nullptr);
    item->Select();
    item->DeSelect();
    EXPECT_EQ(tabs->GetComponent<TabListener>()->heard, (std::vector<std::string>{"selected 2", "deselected 2"}));
    EXPECT_FALSE(baseCalled);
}

class ExtrToggleGroupTest : public ListFixture {
protected:
    ExtrToggle* MakeToggle(const std::string& name, int id)
    {
        auto* t = Engine::GameObject::Create(name)->AddComponent<ExtrToggle>();
        // The id is what the test writes into its list, as in "1 on".
        t->id = id;
        return t;
    }
};

TEST_F(ExtrToggleGroupTest, TheGroupReportsEveryRealChangeOfItsMembers)
{
    auto* group = Engine::GameObject::Create("Group")->AddComponent<ExtrToggleGroup>();
    group->AllowSwitchOff = true;
    std::vector<std::string> heard;
    group->onToggleValueChanged.Add(
        [&heard](ExtrToggle* t, bool on) { heard.push_back(std::to_string(t->id) + (on ? " on" : " off")); });
    ExtrToggle* one = MakeToggle("One", 1);
    ExtrToggle* two = MakeToggle("Two", 2);
    // Switched on before joining, so that joining has something to switch off. The remembered
    // value m_preIsOn must go to false along with it; otherwise the first real switch on would
    // look like no change.
    one->SetIsOnWithoutNotify(true);
    group->RegisterToggle(one);
    EXPECT_FALSE(one->IsOn()) << "joining switches the toggle off";
    EXPECT_FALSE(one->m_preIsOn);
    group->RegisterToggle(two);
    // A null toggle is ignored and leaves no empty entry in the list.
    group->RegisterToggle(nullptr);
    EXPECT_EQ(group->toggles(), (std::vector<ExtrToggle*>{one, two}));

    one->SetIsOn(true);
    // Switching the second toggle on makes the group switch the first off, so one call yields two
    // reports, "1 off" before "2 on".
    two->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 on", "1 off", "2 on"}));

    // A callback equal to the value last seen raises nothing.
    heard.clear();
    // The second toggle is already on and was last seen on, so calling back with true is no
    // change.
    two->GroupCallback(true);
    EXPECT_TRUE(heard.empty());

    group->UnRegisterToggle(nullptr);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(group->Toggles().size(), 2u);
    group->UnRegisterToggle(one);
    EXPECT_EQ(group->toggles(), (std::vector<ExtrToggle*>{two}));
    EXPECT_EQ(one->Group(), nullptr);
    // The first toggle went off when the second went on, so this is a real change. The empty list
    // shows that it no longer reaches the group's event, and that the second toggle was not
    // switched off by it either.
    one->SetIsOn(true);
    EXPECT_TRUE(heard.empty()) << "a toggle that left reports nothing";
}

} // namespace
} // namespace uilisttest
