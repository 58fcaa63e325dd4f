#pragma once

// Drives windows the way a person does: a tap at the centre of a control
// (found by the method its template binds to it, or by its object's name),
// typed text, keys. Each action queues the input and runs one frame.

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include <functional>
#include <string>
#include <vector>

namespace uidriver {

// The first active button below root whose template binds it to the method.
inline Engine::Button* FindBound(const Engine::GameObject& root, const std::string& method)
{
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>())
        for (const Engine::MethodBinding& binding : button->Bindings)
            if (binding.method == method)
                return button;
    return nullptr;
}

// The first active object below root (root included) with this name.
inline Engine::GameObject* FindNamed(Engine::GameObject& root, const std::string& name)
{
    if (root.Name() == name)
        return &root;
    for (Engine::Transform* child : root.transform()->Children())
        if (child->gameObject()->ActiveSelf())
            if (Engine::GameObject* found = FindNamed(*child->gameObject(), name))
                return found;
    return nullptr;
}

// The screen point at the centre of the control.
inline Engine::Vector2 CentreOf(const Engine::Component& control)
{
    auto* rect = control.gameObject()->GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        return {};
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                 (corners[0].z + corners[2].z) / 2};
    const Engine::Camera* camera = nullptr;
    if (auto* canvas = control.gameObject()->GetComponentInParent<Engine::Canvas>())
        if (Engine::Canvas* rootCanvas = canvas->RootCanvas())
            camera = rootCanvas->WorldCamera.Get();
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

// A press and release at the point, then a frame.
inline void TapAt(Engine::Vector2 at, int pointerId = 0)
{
    Engine::Input::QueuePointerDown(pointerId, at);
    Engine::Input::QueuePointerUp(pointerId, at);
    Engine::FrameLoop::Step(1.0 / 60.0);
}

// Taps the control's centre; false when there is no control.
inline bool Tap(const Engine::Component* control)
{
    if (control == nullptr)
        return false;
    TapAt(CentreOf(*control));
    return true;
}

// Taps the button bound to the method below root.
inline bool TapBound(const Engine::GameObject& root, const std::string& method) { return Tap(FindBound(root, method)); }

// Taps the first control of type T on the named object below root.
template <class T = Engine::Selectable>
bool TapNamed(Engine::GameObject& root, const std::string& name)
{
    Engine::GameObject* object = FindNamed(root, name);
    return object != nullptr && Tap(object->GetComponent<T>());
}

// Taps the input field, types the text and ends the edit with Return.
inline bool Type(Engine::InputField* field, const std::string& text)
{
    if (!Tap(field))
        return false;
    Engine::Input::QueueText(text);
    Engine::FrameLoop::Step(1.0 / 60.0);
    Engine::Input::QueueKey(Engine::KeyCode::Return, true);
    Engine::FrameLoop::Step(1.0 / 60.0);
    Engine::Input::QueueKey(Engine::KeyCode::Return, false);
    Engine::FrameLoop::Step(1.0 / 60.0);
    return true;
}

// A key pressed for one frame and released in the next.
inline void PressKey(Engine::KeyCode key)
{
    Engine::Input::QueueKey(key, true);
    Engine::FrameLoop::Step(1.0 / 60.0);
    Engine::Input::QueueKey(key, false);
    Engine::FrameLoop::Step(1.0 / 60.0);
}

// The text shown by the Text component on the named object below root
// (empty when there is none).
inline std::string TextOf(Engine::GameObject& root, const std::string& name)
{
    Engine::GameObject* object = FindNamed(root, name);
    auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

} // namespace uidriver
