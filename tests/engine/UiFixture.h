/*
 * Builds canvases and rectangles in code and looks up what the null presentation drew for them.
 * The Make helpers return plain pointers to components on engine objects, so tests do not delete
 * them. Drawn reads the recorded draws, so a test runs a frame after changing the UI and before
 * asking.
 */
#pragma once

#include "PresentationFixture.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Drawing.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <string>

namespace EngineTest {

// UI objects made in code on a 1280 x 720 screen.
class UiFixture : public PresentationFixture {
protected:
    // The base is set up first, then the size is fixed, so screen coordinates in tests match
    // canvas units.
    void SetUp() override
    {
        PresentationFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override
    {
        // The screen size is global and a test may change it, so it is put back for whichever test
        // follows.
        Engine::Screen::SetSize(1280, 720);
        PresentationFixture::TearDown();
    }

    // A root canvas scaled from 1280 x 720 by width.
    Engine::Canvas* MakeCanvas(const std::string& name, int order = 0)
    {
        auto* o = Engine::GameObject::Create(name);
        o->AddComponent<Engine::RectTransform>();
        auto* canvas = o->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(order);
        o->AddComponent<Engine::CanvasScaler>();
        return canvas;
    }

    // The size is added to the span between the anchors. Equal anchors make it the actual size;
    // anchors from 0 to 0.5 in x with size 0 give a width of 640 on a 1280-wide parent.
    Engine::RectTransform* MakeRect(const std::string& name, Engine::Component* parent, Engine::Vector2 anchorMin,
                                    Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 size,
                                    Engine::Vector2 position = {})
    {
        auto* o = Engine::GameObject::Create(name, parent->transform());
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // A child rectangle of fixed size at the centre, with an image.
    Engine::RectTransform* MakeBox(const std::string& name, Engine::Component* parent, Engine::Vector2 size)
    {
        auto* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect;
    }

    // Returns the first draw with that name, or null if nothing was drawn for it. Read the result
    // before running another frame.
    const Engine::UiDraw* Drawn(const std::string& name) const
    {
        for (const Engine::UiDraw& d : Engine::Presentation::Null().UiDraws())
            if (d.objectName == name)
                return &d;
        return nullptr;
    }
};

} // namespace EngineTest
