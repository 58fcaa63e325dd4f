#pragma once

#include "ui/GUI_Window.h"

#include <string>

// The waiting overlay over every request that expects an answer: counted,
// one overlay at a time, visible only after a short delay.
class WaitingUI : public GUI_Window {
public:
    static void Add(const std::string& msg = {});
    static void Remove();
    static void ForeceRemove();
    static bool InWaiting();

    static inline int count = 0;
};
