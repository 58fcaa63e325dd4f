#pragma once

#include "engine/Ref.h"
#include "ui/GUI_Window.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

// The waiting overlay ("WaitingUI") over every request that expects an
// answer. Counted: each waiting request adds one, each answer takes one off,
// and the one overlay closes when the count reaches 0. It is present from
// the first Add but drawn only "WaitingUIDelay" seconds later (the defaults
// file), so a quick answer shows nothing; it survives scene changes. The
// count and the open overlay are process-wide. Main thread only.
class WaitingUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "WaitingUI";
    static constexpr const char* DelayKey = "WaitingUIDelay";

    // One more waiting request; opens the overlay when none is open, with
    // msg as its text (empty for none).
    static void Add(const std::string& msg = {});
    // One answer arrived; at 0 (a count below 0 is put back to 0) the open
    // overlay hides.
    static void Remove();
    // Clears the open overlay whatever the count; without an open overlay
    // nothing changes.
    static void ForeceRemove();
    static bool InWaiting();
    // The open overlay's text.
    static void ChangeCurText(const std::string& msg);
    // Moves the open overlay to the end of its parent's children, so that it
    // is drawn above its siblings.
    static void SetLast();

    static inline int count = 0;
    static inline Engine::Ref<WaitingUI> curWaitingUI;

    // Set on the template.
    Engine::Ref<Engine::Text> text;                // optional
    Engine::Ref<Engine::CanvasGroup> ElementGroup; // the visible part

    // Makes the overlay visible (the delayed call of OnStart).
    void Show();

protected:
    void OnAwake() override;
    void OnStart() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
};
