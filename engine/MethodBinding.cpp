/*
 * Calls a named method on a referenced component, resolving the target and checking the name at
 * each call.
 */
#include "engine/MethodBinding.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"

namespace Engine {

bool MethodBinding::Invoke(const std::any& argument) const
{
    Component* c = target.Get();
    if (c == nullptr)
        return false;
    if (!ClassRegistry::HasMethod(*c, method)) {
        Debug::LogError("binding: " + c->DebugName() + " has no method " + method);
        return false;
    }
    // Lives until the function returns, so it covers the whole guarded call.
    Runtime::CallbackScope scope;
    return Guarded([c, this] { return c->DebugName() + " " + method; },
                   [&] { ClassRegistry::CallMethod(*c, method, argument); });
}

} // namespace Engine
