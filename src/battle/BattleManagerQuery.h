#pragma once

#include <functional>

// What the battle's services ask of the battle manager, which sits above
// them: the battle manager sets both queries when it wakes and resets them
// when it is destroyed. Unset, no battle manager exists.
class BattleManagerQuery {
public:
    // A battle manager exists.
    static inline std::function<bool()> exists;
    // The battle manager's battleEnd: the battle has ended.
    static inline std::function<bool()> ended;

    static bool BattleExists() { return exists && exists(); }
    // True when the battle has ended; false without a battle manager.
    static bool BattleEnded() { return BattleExists() && ended && ended(); }
    static void Reset()
    {
        exists = nullptr;
        ended = nullptr;
    }
};
