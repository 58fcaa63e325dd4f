/*
 * Keeps the shared overlay in step with the request count. Remove and ForeceRemove both close
 * through CloseCurrent, while a newly opened overlay starts at alpha 0 in OnAwake and turns
 * visible when the delayed Show runs.
 */
#include "screens/lobby/WaitingUI.h"

#include "data/config/DefaultConfig.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_WindowNeeds.h"

namespace {

// Hides the open overlay and forgets it.
void CloseCurrent()
{
    WaitingUI* overlay = WaitingUI::curWaitingUI.Get();
    // The reference is cleared before hiding, so code that runs during HideWindow already finds no
    // open overlay.
    WaitingUI::curWaitingUI = nullptr;
    if (overlay != nullptr)
        overlay->HideWindow();
}

} // namespace

void WaitingUI::Add(const std::string& msg)
{
    // Counted before the overlay is looked at, so a request still balances its Remove when the
    // overlay is already open or fails to open. An open overlay keeps its first text.
    ++count;
    if (curWaitingUI)
        return;
    WaitingUI* overlay = GUI_Manager::Instance()->ShowWindowWithName<WaitingUI>(WindowName);
    if (overlay == nullptr)
        return; // the window manager has logged why
    curWaitingUI = overlay;
    overlay->isDontDestroyOnLoad = true;
    if (overlay->text)
        overlay->text->SetText(msg);
}

void WaitingUI::Remove()
{
    // With two requests waiting, the first answer takes the count from 2 to 1 and stops here; the
    // second reaches 0 and closes.
    if (--count > 0)
        return;
    count = 0;
    CloseCurrent();
}

void WaitingUI::ForeceRemove()
{
    if (!curWaitingUI)
        return;
    count = 0;
    CloseCurrent();
}

bool WaitingUI::InWaiting() { return count > 0; }

void WaitingUI::ChangeCurText(const std::string& msg)
{
    if (WaitingUI* overlay = curWaitingUI.Get(); overlay != nullptr && overlay->text)
        overlay->text->SetText(msg);
}

void WaitingUI::SetLast()
{
    if (WaitingUI* overlay = curWaitingUI.Get())
        overlay->transform()->SetAsLastSibling();
}

void WaitingUI::Show()
{
    if (ElementGroup)
        ElementGroup->SetAlpha(1.0f);
}

void WaitingUI::OnAwake()
{
    if (ElementGroup)
        ElementGroup->SetAlpha(0.0f);
}

void WaitingUI::OnStart() { Invoke("Show", DefaultConfig::GetFloat(DelayKey)); }

void WaitingUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("ElementGroup", ElementGroup); }
