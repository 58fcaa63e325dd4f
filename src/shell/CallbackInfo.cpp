/*
 * Runs and edits a list of shared callback entries; the shared ownership keeps an entry alive
 * during a walk even after a callback removes it.
 */
#include "shell/CallbackInfo.h"

#include "engine/Guard.h"

#include <algorithm>

void CallbackInfo::Execute(List& list)
{
    const List walk = list;
    for (auto entry = walk.rbegin(); entry != walk.rend(); ++entry) {
        // Compared by pointer, so an equal callback registered anew is not mistaken for the
        // removed entry.
        auto live = std::find(list.begin(), list.end(), *entry);
        if (live == list.end())
            continue;
        if ((*entry)->callback)
            Engine::Guarded([] { return "AlarmClock callback"; }, (*entry)->callback);
        if ((*entry)->oneShot)
            std::erase(list, *entry);
    }
}

void CallbackInfo::RemoveCallback(List& list, const AlarmCallback& callback, bool oneShot)
{
    auto found = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<CallbackInfo>& entry) {
        return entry->callback == callback && entry->oneShot == oneShot;
    });
    if (found != list.end())
        list.erase(found);
}
