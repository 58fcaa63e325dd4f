#pragma once

#include "battle/BattleBlackboard.h"
#include "battle/EnterOperation.h"

#include <memory>

// One simulation step of a network battle, run on every LockstepTick: inside
// one guard that drops any exception (the rest of the guarded part is then
// skipped for that step) the pending snapshot restore is cleared, the
// driver's next frame is taken and applied, and the tick list is ticked;
// outside it the remaining steps count down and the judge may end the battle.
//
// This build has no physics world, roster or bots yet: a frame's entries
// only reseed the battle random generator (as every entry does) and its
// operations find no player, so both go straight back to their pools.
class NetworkBattleStep {
public:
    NetworkBattleStep() = delete;

    static inline BattleBlackboard blackboard;
    // Applies a frame's entries; by default the reseeding policy above.
    static inline std::unique_ptr<EnterOperation> enterOperation;

    // Sets the battle up from the selected room (remaining time and steps),
    // resets the battle clock and starts listening to LockstepTick.
    static void Initialize();
    static void Shutdown();

    static void OnLockstepTick();
    static void ProcessPlayerOperation();
    // Counts one step down and asks the judge.
    static void BattleTick();
    // Stops the heart and broadcasts BattleEnd.
    static void BattleEnd();
    static bool battleEnd() { return ended; }

private:
    static inline bool ended = false;
    static inline bool listening = false;
};
