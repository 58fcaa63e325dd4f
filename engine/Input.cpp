/*
 * Turns queued raw key, pointer and text events into per-frame input state and into callbacks on
 * objects. The Queue functions only append; BeginFrame clears the one-frame flags and typed text,
 * then applies the events in arrival order. Pointer events go through PointerDown, PointerMove and
 * PointerUp, which hit-test the position, update that pointer's record and use Send to reach the
 * nearest object up the hierarchy that handles the event. All of it shares the single state
 * returned by S(), which has no locking, so it is meant for one thread.
 */
#include "engine/Input.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"

#include <array>
#include <map>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

enum class RawKind { Key, Down, Move, Up, Text };
struct RawEvent {
    RawKind kind;
    KeyCode key = KeyCode::None;
    bool down = false;
    int pointer = 0;
    Vector2 position;
    std::string text;
};

// One record per pointer id, kept from press to lift. The hover and press fields hold the object
// that was hit, while drag holds the ancestor that receives the drag, which may be none.
struct PointerState {
    bool pressed = false;
    Vector2 position;
    Vector2 pressPosition;
    Ref<GameObject> hover;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool dragging = false;
};

struct InputState {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> wentDown{};
    std::array<bool, kKeys> wentUp{};
    std::vector<RawEvent> queue;
    std::map<int, PointerState> pointers;
    Input::HitTest hitTest;
    std::string typed;
    bool textInput = false;
};

InputState& S()
{
    static InputState state;
    return state;
}

// A key outside the table maps to slot 0. BeginFrame never writes that slot, so such a key reads
// as not held, not pressed and not released.
std::size_t Index(KeyCode key)
{
    auto i = static_cast<std::size_t>(key);
    return i < kKeys ? i : 0;
}

// The object that receives an event of interface I: the target or its
// nearest ancestor with an active, enabled component implementing I.
template <typename I>
std::vector<Ref<Component>> Receivers(GameObject* target, GameObject** receiverObject = nullptr)
{
    for (Transform* t = target != nullptr ? target->transform() : nullptr; t != nullptr; t = t->Parent()) {
        std::vector<Ref<Component>> found;
        // A component that is not a Behaviour has no enabled state to check and qualifies by its
        // interface alone. All matches on this object are collected, and the search stops at the
        // first object that has one.
        for (const auto& c : t->gameObject()->Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (dynamic_cast<I*>(c.get()) != nullptr && (b == nullptr || b->IsActiveAndEnabled()))
                found.emplace_back(c.get());
        }
        if (!found.empty()) {
            if (receiverObject != nullptr)
                *receiverObject = t->gameObject();
            return found;
        }
    }
    return {};
}

// Collects the receivers before calling any of them and resolves each reference again just before
// its call, so one that no longer resolves after an earlier handler is skipped. Guarded confines
// an exception to the handler that threw it.
template <typename I, typename Call>
void Send(GameObject* target, const char* what, Call call)
{
    for (const Ref<Component>& ref : Receivers<I>(target)) {
        Component* c = ref.Get();
        if (c == nullptr)
            continue;
        Runtime::CallbackScope scope;
        Guarded([c, what] { return c->DebugName() + " " + what; }, [&] { call(*dynamic_cast<I*>(c)); });
    }
}

PointerEventData Data(int id, const PointerState& p, Vector2 delta)
{
    return {id, p.position, p.pressPosition, delta, p.press.Get()};
}

GameObject* Hit(Vector2 position) { return S().hitTest ? S().hitTest(position) : UiSystem::Raycast(position); }

void Enter(GameObject* o, const PointerEventData& d)
{
    Send<IPointerEnterHandler>(o, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}
void Exit(GameObject* o, const PointerEventData& d)
{
    Send<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
}

void PointerDown(int id, Vector2 position)
{
    PointerState& p = S().pointers[id];
    // A second press with the same id is ignored until the pointer has been lifted.
    if (p.pressed)
        return;
    p = PointerState{};
    p.pressed = true;
    p.position = p.pressPosition = position;
    GameObject* hit = Hit(position);
    p.hover = hit;
    p.press = hit;
    PointerEventData d = Data(id, p, {});
    Enter(hit, d);
    Send<IPointerDownHandler>(hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void PointerMove(int id, Vector2 position)
{
    auto it = S().pointers.find(id);
    if (it == S().pointers.end() || !it->second.pressed)
        return; // a lifted pointer enters and exits nothing
    PointerState& p = it->second;
    Vector2 delta = position - p.position;
    p.position = position;
    PointerEventData d = Data(id, p, delta);
    GameObject* hit = Hit(position);
    if (hit != p.hover.Get()) {
        Exit(p.hover.Get(), d);
        p.hover = hit;
        Enter(hit, d);
    }
    // The distance is measured from the press point, not the last position: pressed at (0, 0) and
    // moved to (6, 8) gives 10, which starts the drag. The same event then also sends OnDrag. Once
    // set, dragging stays true even if the pointer returns or no object takes drags.
    if (!p.dragging && (position - p.pressPosition).Magnitude() >= Input::DragThreshold()) {
        p.dragging = true;
        GameObject* dragObject = nullptr;
        Receivers<IDragHandler>(p.press.Get(), &dragObject);
        p.drag = dragObject;
        Send<IBeginDragHandler>(dragObject, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (p.dragging)
        Send<IDragHandler>(p.drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerUp(int id, Vector2 position)
{
    auto it = S().pointers.find(id);
    if (it == S().pointers.end() || !it->second.pressed)
        return;
    // The record is copied and erased before any handler runs, so during up, click, end-drag and
    // exit the pointer already counts as lifted in IsPointerPressed.
    PointerState p = it->second;
    S().pointers.erase(it);
    Vector2 delta = position - p.position;
    p.position = position;
    PointerEventData d = Data(id, p, delta);
    GameObject* pressed = p.press.Get();
    Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The objects compared are the click receivers, not the objects hit. Pressing on one child of
    // a button and releasing on another still clicks the button, as both searches end at it.
    GameObject* clickOnPress = nullptr;
    GameObject* clickOnRelease = nullptr;
    Receivers<IPointerClickHandler>(pressed, &clickOnPress);
    Receivers<IPointerClickHandler>(Hit(position), &clickOnRelease);
    // A drag taken by another object cancels the click: a button inside a dragged list is not
    // clicked when released. An object that receives both the drag and the click still gets its
    // click.
    bool dragStole = p.dragging && p.drag.Get() != nullptr && p.drag.Get() != clickOnPress;
    if (clickOnPress != nullptr && clickOnPress == clickOnRelease && !dragStole)
        Send<IPointerClickHandler>(clickOnPress, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (p.dragging)
        Send<IEndDragHandler>(p.drag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    Exit(p.hover.Get(), d);
}

} // namespace

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().wentDown[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().wentUp[Index(key)]; }

bool Input::AnyKey()
{
    for (std::size_t i = 1; i < kKeys; ++i) {
        if (S().held[i])
            return true;
    }
    return false;
}

void Input::QueueKey(KeyCode key, bool down) { S().queue.push_back({RawKind::Key, key, down, 0, {}, {}}); }
void Input::QueuePointerDown(int id, Vector2 p)
{
    S().queue.push_back({RawKind::Down, KeyCode::None, true, id, p, {}});
}
void Input::QueuePointerMove(int id, Vector2 p)
{
    S().queue.push_back({RawKind::Move, KeyCode::None, true, id, p, {}});
}
void Input::QueuePointerUp(int id, Vector2 p) { S().queue.push_back({RawKind::Up, KeyCode::None, false, id, p, {}}); }
void Input::QueueText(const std::string& utf8)
{
    if (!utf8.empty())
        S().queue.push_back({RawKind::Text, KeyCode::None, false, 0, {}, utf8});
}
const std::string& Input::InputString() { return S().typed; }
void Input::SetTextInputActive(bool active) { S().textInput = active; }
bool Input::TextInputActive() { return S().textInput; }

bool Input::IsPointerPressed(int pointerId)
{
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second.pressed;
}

void Input::SetHitTest(HitTest hitTest) { S().hitTest = std::move(hitTest); }

// Must run once per frame before game code reads the input, since the went-down and went-up flags
// and the typed text last until the next call.
void Input::BeginFrame()
{
    InputState& s = S();
    s.wentDown.fill(false);
    s.wentUp.fill(false);
    s.typed.clear();
    std::vector<RawEvent> events;
    // Swapping the queue out leaves events queued by a handler for the next frame and keeps the
    // vector being walked unchanged.
    events.swap(s.queue);
    for (const RawEvent& e : events) {
        switch (e.kind) {
        case RawKind::Key: {
            std::size_t i = Index(e.key);
            // A repeated down for a held key changes nothing, so GetKeyDown does not fire again. A
            // press and release within one frame sets both flags and leaves the key not held.
            if (i == 0 || s.held[i] == e.down)
                break;
            s.held[i] = e.down;
            (e.down ? s.wentDown : s.wentUp)[i] = true;
            break;
        }
        case RawKind::Down: PointerDown(e.pointer, e.position); break;
        case RawKind::Move: PointerMove(e.pointer, e.position); break;
        case RawKind::Up: PointerUp(e.pointer, e.position); break;
        case RawKind::Text: s.typed += e.text; break;
        }
    }
}

// Drops the queue, pressed pointers and any custom hit test without sending up or exit events.
void Input::Reset() { S() = InputState{}; }

} // namespace Engine
