#pragma once

// The window fixture for the waiting overlay, the login queue, the busy
// message, the login window and the invitation prompt: their process-wide
// state starts empty in every test, and the hooks the screens installed are
// put back afterwards.

#include "ScreenFixture.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "screens/ScreenHooks.h"
#include "screens/lobby/LoginQueneUI.h"
#include "screens/lobby/WaitingUI.h"

#include <functional>

namespace overlaytest {

class OverlayFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ForgetOverlays();
        ScreenFixture::SetUp();
    }
    void TearDown() override
    {
        ForgetOverlays();
        ScreenHooks::Uninstall();
        ScreenFixture::TearDown();
    }

    static void ForgetOverlays()
    {
        WaitingUI::count = 0;
        WaitingUI::curWaitingUI = nullptr;
        LoginQueneUI::current = nullptr;
    }

    // The shown waiting overlay, or none.
    static WaitingUI* Overlay() { return Shown<WaitingUI>(WaitingUI::WindowName); }
    // The alpha the overlay is drawn with (0 when there is none).
    static float OverlayAlpha()
    {
        WaitingUI* overlay = Overlay();
        return overlay != nullptr && overlay->ElementGroup ? overlay->ElementGroup->Alpha() : 0.0f;
    }

    // Frames of 1/60 s until done() holds, at most limit frames; the frames
    // stepped (limit + 1 when it never held).
    int FramesUntil(const std::function<bool()>& done, int limit = 6000)
    {
        for (int frames = 0; frames <= limit; ++frames) {
            if (done())
                return frames;
            Frame();
        }
        return limit + 1;
    }
};

} // namespace overlaytest
