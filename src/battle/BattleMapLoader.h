#pragma once

#include <cstdint>

// Loads the battle map scene of a new battle when its ready notice has been
// handled: the scene named by the map table's row of the notice's map
// (the data store's MapName), by name. A rejoin's ready notice
// (ReconnectInBattle) and a notice while a battle manager exists load
// nothing. The loading pipeline of the lobby takes this over when it comes.
// Main thread only.
class BattleMapLoader {
public:
    BattleMapLoader() = delete;

    // Starts listening to the store's OnReadyIn (again: once).
    static void Install();
    static void Uninstall();

private:
    static void OnReadyIn();
    static inline std::uint64_t token = 0;
};
