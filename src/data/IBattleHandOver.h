#pragma once

#include "data/IDriver.h"

#include <cstdint>
#include <memory>
#include <optional>

class IJudge;

// What the data store needs of the battle when the gate server's answers
// arrive: the data store sits below the battle and never calls it directly,
// so the battle registers an implementation of this interface at start-up.
// Until one is registered the store sees a stand-in that knows no battle: it
// makes no driver and no judge, has no roster and runs no emulation. Main
// thread only.
class IBattleHandOver {
public:
    struct LocalPlayerResult {
        int score = 0;
        int crownCount = 0;
    };

    virtual ~IBattleHandOver() = default;

    // A new live frame driver of a network battle, not yet started.
    virtual std::shared_ptr<IDriver> CreateNormalDriver() = 0;
    // A new end test of a network battle.
    virtual std::shared_ptr<IJudge> CreateTimeJudge() = 0;
    // Sets or clears the battle clock's pending snapshot restore.
    virtual void SetRestoreWorldState(bool state) = 0;
    // A practice room's battle begins: sets the local server emulation up
    // and gives it the local player's entry with this seed.
    virtual void SetupPracticeRoom(std::uint32_t seed) = 0;
    // The local player's score and crown count, when the roster exists and
    // holds the local player.
    virtual std::optional<LocalPlayerResult> GetLocalPlayerResult() = 0;
    // Whether the roster holds a player with this id (false without a roster).
    virtual bool IsInRoster(std::uint64_t playerId) = 0;

    // Makes an implementation the current one (none: the stand-in again).
    static void Register(std::shared_ptr<IBattleHandOver> handOver);
    static IBattleHandOver& Current();
};
