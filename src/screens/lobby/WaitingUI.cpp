#include "screens/lobby/WaitingUI.h"

void WaitingUI::Add(const std::string&) { ++count; }

void WaitingUI::Remove()
{
    if (--count > 0)
        return;
    count = 0;
}

void WaitingUI::ForeceRemove() { count = 0; }

bool WaitingUI::InWaiting() { return count > 0; }
