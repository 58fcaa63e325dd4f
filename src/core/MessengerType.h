#pragma once

// The battle-wide events of the event bus. The comment of each names the
// argument types its senders and listeners use.
enum class MessengerType : int {
    LockstepTick = 1000,             // none: one simulation step
    BattleEnd = 2000,                // none
    BattleRemainTimeChange = 2001,   // float: seconds left
    BattleHighestScoreChange = 2002, // the leading Player
    BattleReachPassed = 2003,        // none: fast-forward reached the live frame
    BattleSortListChange = 2004,     // none
    GuideTouchObject = 3000,         // the touched scene object
    GuideSpawnSelf = 3001,           // a position (three floats)
    GuideSpawnEnemy = 3002,          // a position (three floats) and a uint32
    MementoEnterBattle = 4000,       // none
};
