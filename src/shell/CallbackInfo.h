#pragma once

#include "shell/AlarmCallback.h"

#include <memory>
#include <vector>

// One callback of an alarm and whether it leaves after its first call.
class CallbackInfo {
public:
    using List = std::vector<std::shared_ptr<CallbackInfo>>;

    CallbackInfo(AlarmCallback callback_, bool oneShot_) : oneShot(oneShot_), callback(std::move(callback_)) {}

    // Calls the entries from the last to the first, each present callback,
    // and removes each one-shot entry right after its call. The walk is over
    // the entries there when it starts: one a callback removes is not
    // called, one it adds waits for the next walk. A callback that throws is
    // logged; the walk goes on.
    static void Execute(List& list);
    // Removes the first entry of the callback with that one-shot flag;
    // nothing when none matches.
    static void RemoveCallback(List& list, const AlarmCallback& callback, bool oneShot);

    bool oneShot;
    AlarmCallback callback;
};
