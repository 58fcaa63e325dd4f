/*
 * Shows a message as it is, or hands it to a coroutine that rewrites the text once a second. The
 * overloads that take extra settings store them in members first, and all end in the (info, bool)
 * one, which alone stops and starts the counter.
 */
#include "screens/lobby/GUI_NetworkBusyUI.h"

#include "core/Yielders.h"
#include "data/config/TextLocalization.h"
#include "engine/Text.h"
#include "ui/GUI_WindowNeeds.h"

#include <utility>

void GUI_NetworkBusyUI::ShowBusyInfo(const std::string& info) { ShowBusyInfo(info, false); }

void GUI_NetworkBusyUI::ShowBusyInfo(const std::string& info, bool countTime)
{
    // One counter at a time: a second one would count every second twice.
    StopRoutine(counting_);
    counting_ = {};
    _CoutingTime = countTime;
    if (!countTime) {
        if (BusyText)
            BusyText->SetText(info);
        return;
    }
    _Message = info;
    _BusyCount = 0;
    counting_ = StartRoutine(CountTime());
}

void GUI_NetworkBusyUI::ShowBusyInfo(const std::string& info, float countTime, std::function<void()> onTimeEnd)
{
    _CountTime = countTime;
    _OnTimeEnd = std::move(onTimeEnd);
    ShowBusyInfo(info, true);
}

void GUI_NetworkBusyUI::ShowBusyInfo(const std::string& info, const std::string& msgFormat, bool countTime)
{
    // The new format stays set for later counters too.
    DefaultFormat = msgFormat;
    ShowBusyInfo(info, countTime);
}

Engine::Routine GUI_NetworkBusyUI::CountTime()
{
    while (true) {
        if (BusyText)
            BusyText->SetText(TextLocalization::Format(DefaultFormat, {_Message, std::to_string(_BusyCount)}));
        ++_BusyCount;
        // The count is already raised here, hence the strict comparison: a time-out of 3 shows 0,
        // 1, 2 and 3, and ends after three one-second waits.
        if (_CountTime > 0.0f && static_cast<float>(_BusyCount) > _CountTime) {
            if (_OnTimeEnd) {
                // A copy: the callback may set another one while it runs.
                std::function<void()> onTimeEnd = _OnTimeEnd;
                onTimeEnd();
            }
            HideWindow();
            co_return;
        }
        co_await *Yielders::GetWaitForSeconds(1.0f);
    }
}

void GUI_NetworkBusyUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("BusyText", BusyText); }
