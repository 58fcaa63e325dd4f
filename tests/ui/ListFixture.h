/*
 * Builds the rows, lists and scroll views that list tests put on a canvas, as JSON objects that
 * name their components by class. A test takes an object from one of the builders, may alter it
 * while it is still plain JSON, and hands it to MakeTemplate to be instantiated. SetUp registers
 * the classes those names stand for, so it has to run before a template is instantiated. The two
 * row classes record what a pool or scroll view does to them, and both write their label into the
 * Text that RowObject puts in a child.
 */
#pragma once

#include "UiFixture.h"

#include "ui/ExtrScrollItem.h"
#include "ui/GUI_LogicObject.h"
#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "engine/Template.h"
#include "engine/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace uilisttest {

// A pooled row that numbers its copies in the order the pool makes them
// and shows a text.
class TestRow : public GUI_LogicObject {
public:
    // One counter shared by all rows, handed out by reference so that SetUp can set it back to 0.
    // Being static, it would otherwise carry its count from one test into the next.
    static int& Made()
    {
        static int made = 0;
        return made;
    }
    // 0 until OnInit runs, then 1 for the first row made in a test, 2 for the second. Recycling
    // leaves it alone, so a test can tell a reused row from a new copy.
    int serial = 0;
    int recycled = 0;
    // -1 while the row shows no item: before the first Show and again after each recycle.
    int dataIndex = -1;

    void OnInit() override { serial = ++Made(); }
    void OnRecycle() override
    {
        ++recycled;
        dataIndex = -1;
    }
    // The index is recorded even when the row has no Text below it, so a bare template can still
    // be checked by dataIndex.
    void Show(int index, const std::string& label)
    {
        dataIndex = index;
        if (auto* text = gameObject()->GetComponentInChildren<Engine::Text>(true))
            text->SetText(label);
    }
};

// A row of the recycling scroll view that keeps every id it was bound to.
class TestScrollRow : public ExtrScrollItem {
public:
    // In the order of binding, with repeats kept: a row bound to 1, then 9, then 1 again holds 1,
    // 9, 1.
    std::vector<int> resets;
    Engine::Object* manager = nullptr;

    void SetManager(Engine::Object* m) override { manager = m; }
    // The base class binds the id first; the record and the label are added on top. Id 12 gives
    // the label "Friend 12".
    void Reset(int vId) override
    {
        ExtrScrollItem::Reset(vId);
        resets.push_back(vId);
        if (auto* text = gameObject()->GetComponentInChildren<Engine::Text>(true))
            text->SetText("Friend " + std::to_string(vId));
    }
};

// The engine's UI fixture with the window framework's classes registered.
class ListFixture : public EngineTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        Engine::ClassRegistry::Register<TestRow>("TestRow");
        Engine::ClassRegistry::Register<TestScrollRow>("TestScrollRow");
        // Makes the serials of every test start at 1, whichever tests ran before it.
        TestRow::Made() = 0;
    }

    static std::shared_ptr<Engine::Template> MakeTemplate(const std::string& path, const nlohmann::json& object)
    {
        return std::make_shared<Engine::Template>(path, object);
    }

    // A row: a coloured bar with a label, `height` high.
    static nlohmann::json RowObject(const std::string& rowClass, float width, float height, bool active = true)
    {
        // A braced list of pairs that each begin with a string becomes a JSON object, while {0, 0}
        // becomes an array; json::array makes the component and child lists arrays whatever they
        // hold. The label's anchors span the row and its sizeDelta takes 20 off the width, so a
        // row 440 wide has a label 420 wide. The text stays empty until the row's Show or Reset
        // fills it. `rowClass` gets no fields and must be a registered name.
        return {
            {"name", "Row"},
            {"active", active},
            {"components", nlohmann::json::array({
                               {{"class", "RectTransform"}, {"fields", {{"sizeDelta", {width, height}}}}},
                               {{"class", "Image"}, {"fields", {{"color", {0.25, 0.55, 0.85, 1.0}}}}},
                               {{"class", rowClass}},
                           })},
            {"children",
             nlohmann::json::array({{
                 {"name", "Label"},
                 {"components",
                  nlohmann::json::array({
                      {{"class", "RectTransform"},
                       {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, 0}}}}},
                      {{"class", "Text"},
                       {"fields", {{"text", ""}, {"fontSize", 24}, {"color", {1, 1, 1, 1}}, {"alignment", 3}}}},
                  })},
             }})},
        };
    }

    // A scroll view `viewSize` big at the canvas centre with the child
    // "Viewport/Content" holding `layout`, and a list helper of the class
    // whose cull rectangle is the viewport. The content hangs from the top
    // of the viewport, pivot at its centre, `contentHeight` high.
    static nlohmann::json ListObject(const std::string& helperClass, const nlohmann::json& layout,
                                     Engine::Vector2 viewSize, float contentHeight, bool useCellSize,
                                     Engine::Vector2 cellSize)
    {
        // The refs "contentRect" and "viewRect" point to ids declared further down, in the
        // children, so an id and its refs must be renamed together. RectTransform stays the first
        // component because callers reach it as components[0] to move the list. `layout` is a
        // whole component entry, class and fields. The content's pivot is its centre, so it is set
        // half its height below the viewport's top: a height of 500 gives y -250, which puts its
        // top edge on the viewport's top.
        return {
            {"name", "List"},
            {"components", nlohmann::json::array({
                               {{"class", "RectTransform"}, {"fields", {{"sizeDelta", {viewSize.x, viewSize.y}}}}},
                               {{"class", "Image"}, {"fields", {{"color", {0.12, 0.14, 0.2, 1.0}}}}},
                               {{"class", "ScrollRect"},
                                {"fields",
                                 {{"content", {{"ref", "contentRect"}}},
                                  {"viewport", {{"ref", "viewRect"}}},
                                  {"horizontal", false},
                                  {"movementType", 2}}}},
                               {{"class", helperClass},
                                {"fields",
                                 {{"UseConfigCellSize", useCellSize},
                                  {"CellSize", {cellSize.x, cellSize.y}},
                                  {"ScrollCullRect", {{"ref", "viewRect"}}}}}},
                           })},
            {"children",
             nlohmann::json::array({{
                 {"name", "Viewport"},
                 {"components", nlohmann::json::array({
                                    {{"class", "RectTransform"},
                                     {"id", "viewRect"},
                                     {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
                                    {{"class", "RectMask2D"}},
                                })},
                 {"children", nlohmann::json::array({{
                                  {"name", "Content"},
                                  {"components", nlohmann::json::array({
                                                     {{"class", "RectTransform"},
                                                      {"id", "contentRect"},
                                                      {"fields",
                                                       {{"anchorMin", {0, 1}},
                                                        {"anchorMax", {1, 1}},
                                                        {"pivot", {0.5, 0.5}},
                                                        {"sizeDelta", {0, contentHeight}},
                                                        {"anchoredPosition", {0, -contentHeight / 2}}}}},
                                                     layout,
                                                 })},
                              }})},
             }})},
        };
    }

    // An ExtrScrollView `viewSize` big at the canvas centre, its viewport
    // filling it and the content hanging from the viewport's top left.
    static nlohmann::json ScrollViewObject(Engine::Vector2 viewSize)
    {
        // Here one component does the scrolling and fills the rows, so there is no separate
        // helper, layout group or cull rectangle. As in ListObject, components[0] is the
        // RectTransform that callers patch, and the refs rely on the ids below. The content starts
        // 0 by 0 and gets its extent only once the view is filled. Scrolling is then a matter of
        // moving it: with rows 70 high and gaps of 10, a shift of 12 * 80 = 960 brings row 12 to
        // the top.
        return {
            {"name", "ScrollView"},
            {"components", nlohmann::json::array({
                               {{"class", "RectTransform"}, {"fields", {{"sizeDelta", {viewSize.x, viewSize.y}}}}},
                               {{"class", "Image"}, {"fields", {{"color", {0.12, 0.14, 0.2, 1.0}}}}},
                               {{"class", "ExtrScrollView"},
                                {"fields",
                                 {{"content", {{"ref", "contentRect"}}},
                                  {"viewport", {{"ref", "viewRect"}}},
                                  {"horizontal", false},
                                  {"movementType", 0}}}},
                           })},
            {"children",
             nlohmann::json::array({{
                 {"name", "Viewport"},
                 {"components", nlohmann::json::array({
                                    {{"class", "RectTransform"},
                                     {"id", "viewRect"},
                                     {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
                                    {{"class", "RectMask2D"}},
                                })},
                 {"children",
                  nlohmann::json::array({{
                      {"name", "Content"},
                      {"components",
                       nlohmann::json::array({
                           {{"class", "RectTransform"},
                            {"id", "contentRect"},
                            {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"sizeDelta", {0, 0}}}}},
                       })},
                  }})},
             }})},
        };
    }
};

} // namespace uilisttest
