#pragma once

#include "engine/MethodBinding.h"

#include <vector>

// An event with one int argument whose listeners are wired in the window
// template: a list of method bindings, each called with the value.
struct GUI_IntEvent {
    std::vector<Engine::MethodBinding> listeners;

    void Invoke(int value) const
    {
        for (const Engine::MethodBinding& binding : listeners)
            binding.Invoke(value);
    }
};
