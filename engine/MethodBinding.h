#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <any>
#include <string>

namespace Engine {

// A serialised call of a method by name on a component of the same file (a
// button's click binding): {"target": {"ref": "panel"}, "method": "OnClose"}.
// Invoking it calls the method registered for the target's class; a target
// that has been destroyed makes the call do nothing.
struct MethodBinding {
    Ref<Component> target;
    std::string method;

    // False when the target is gone or has no such method (logged).
    bool Invoke(const std::any& argument = {}) const;
};

} // namespace Engine
