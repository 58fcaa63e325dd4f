#pragma once

#include "engine/Debug.h"

#include <exception>
#include <string>
#include <utility>

namespace Engine {

// Runs one engine callback (a hook, a routine step, an event handler). An
// exception leaving it is logged with the context (the object's name and
// what ran) and ends only that callback. Returns false when it threw.
template <typename Context, typename F>
bool Guarded(Context&& context, F&& callback)
{
    try {
        std::forward<F>(callback)();
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error, std::string(context()));
    } catch (...) {
        Debug::LogException(std::string("unknown exception"), std::string(context()));
    }
    return false;
}

} // namespace Engine
