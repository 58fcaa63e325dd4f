/*
 * Provides the common ground for the widget tests: an engine restarted on a test clock, a screen
 * of fixed size, the registered UI classes and a log handler that gathers errors and warnings for
 * the tests to inspect. Static helpers build plain objects, canvases, anchored rectangles and
 * pairs of on/off objects, and turn the state of such pairs into short strings that are easy to
 * compare. Derived fixtures call this SetUp first and then change what they need, such as the
 * resource root.
 */
#pragma once

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Drawing.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "ui/GUI_AtlasHelper.h"
#include "ui/GUI_MutexCouple.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetTest {

// A fresh engine on a test clock over the game's assets, the UI classes
// registered, the log's errors and warnings collected.
class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        // Added before the rest of the setup, so that its errors are collected too. The handler
        // captures this fixture, so TearDown must remove it by its token before the fixture is
        // destroyed.
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
            if (t == Engine::LogType::Warning)
                warnings.push_back(m);
        });
        Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
        Engine::FrameLoop::Reset(&clock);
        // The same size as the one canvases are scaled from, so a canvas unit is one pixel and
        // tests can compute pixel positions directly.
        Engine::Screen::SetSize(1280, 720);
        Engine::RegisterPresentationComponents();
        RegisterUiComponents();
        GUI_AtlasHelper::RefreshHelper();
    }
    void TearDown() override
    {
        Engine::FrameLoop::Reset(nullptr);
        GUI_AtlasHelper::RefreshHelper();
        // Set again because a derived fixture may have switched to assets of its own.
        Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Rendered frames of 1/60 s.
    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }

    static Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr)
    {
        return Engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    }

    // A couple of two fresh objects under the parent, both shown.
    static GUI_MutexCouple MakeCouple(const std::string& name, Engine::GameObject* parent)
    {
        GUI_MutexCouple couple;
        couple.PositiveSide = Make(name + "_On", parent);
        couple.NegativeSide = Make(name + "_Off", parent);
        return couple;
    }

    // "+" positive side shown, "-" negative side shown, "0" both hidden,
    // "2" both shown.
    static char SideShown(const GUI_MutexCouple& couple)
    {
        // Both sides must be set, since they are read without a check.
        const bool on = couple.PositiveSide->ActiveSelf();
        const bool off = couple.NegativeSide->ActiveSelf();
        if (on && off)
            return '2';
        return on ? '+' : (off ? '-' : '0');
    }
    static std::string SidesShown(const std::vector<GUI_MutexCouple>& couples)
    {
        // One character per couple in list order: three couples with the first on, the second off
        // and the third hidden give "+-0".
        std::string s;
        for (const GUI_MutexCouple& c : couples)
            s += SideShown(c);
        return s;
    }

    // A root canvas scaled from 1280 x 720.
    static Engine::Canvas* MakeCanvas(const std::string& name)
    {
        auto* o = Make(name);
        o->AddComponent<Engine::RectTransform>();
        auto* canvas = o->AddComponent<Engine::Canvas>();
        o->AddComponent<Engine::CanvasScaler>();
        return canvas;
    }

    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Component* parent, Engine::Vector2 anchor,
                                           Engine::Vector2 pivot, Engine::Vector2 size, Engine::Vector2 position = {})
    {
        auto* o = Engine::GameObject::Create(name, parent->transform());
        auto* rect = o->AddComponent<Engine::RectTransform>();
        // Both anchors sit on one point, so the rectangle does not stretch with its parent: the
        // size delta is its size, and the position is the offset of its pivot from that point.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // The frame loop is given a pointer to this clock, which is why TearDown resets the loop to
    // null before the fixture goes.
    Engine::TestClock clock;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    Engine::Debug::Token token_ = 0;
};

} // namespace WidgetTest
