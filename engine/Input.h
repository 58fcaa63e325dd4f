#pragma once

#include "engine/KeyCode.h"
#include "engine/PointerEvents.h"
#include "engine/Vector2.h"

#include <functional>
#include <string>

namespace Engine {

class GameObject;

// Keyboard and pointer input. A backend (the window, or a test) queues raw
// events at any time; the frame loop applies them at the start of the next
// frame, so GetKeyDown / GetKeyUp are true for exactly one frame.
//
// Pointers follow touch rules: enter and exit reach a target only while the
// pointer is pressed (pressing enters the object under it), moving a
// pressed pointer exits the old object and enters the new one, and lifting
// it sends up to the pressed object, click when it is lifted over the object
// that took the press, and exit. Moving beyond the drag threshold while
// pressed begins a drag on the pressed object's drag receiver.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    static void QueueKey(KeyCode key, bool down);
    static void QueuePointerDown(int pointerId, Vector2 position);
    static void QueuePointerMove(int pointerId, Vector2 position);
    static void QueuePointerUp(int pointerId, Vector2 position);
    static bool IsPointerPressed(int pointerId);

    // Typed text (UTF-8), as the window's text input gives it: queued like
    // the other events, readable for one frame through InputString().
    static void QueueText(const std::string& utf8);
    static const std::string& InputString();
    // Whether a text field wants typed text; a window backend turns its text
    // input (and any input method) on and off with it.
    static void SetTextInputActive(bool active);
    static bool TextInputActive();

    // Which object a screen point is over: by default the UI graphic on top
    // (UiSystem::Raycast); a test or a tool may put another in place (none:
    // the default again).
    using HitTest = std::function<GameObject*(Vector2)>;
    static void SetHitTest(HitTest hitTest);
    static float DragThreshold() { return 10.0f; }

    static void BeginFrame(); // engine: applies the queued events
    static void Reset();
};

} // namespace Engine
