/*
 * Keeps the listener table in a function-local static, built on first use, so it exists whenever
 * the first listener is added.
 */
#include "core/Messenger.h"

std::map<MessengerType, Messenger::Entry>& Messenger::Table()
{
    static std::map<MessengerType, Entry> eventTable;
    return eventTable;
}

// A broadcast already running holds its own list and still finishes it.
void Messenger::Clear(MessengerType type) { Table().erase(type); }

void Messenger::Clear() { Table().clear(); }
