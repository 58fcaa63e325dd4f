#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

class StateTrace;

// The whole simulation state of a battle map scene after each step, as a
// state hash per step and, when asked for, a readable dump per step: two
// runs that computed the same battle have equal hashes at every step, and
// their dumps can be diffed line by line to the first field that differs.
// A tool of tests and benchmarks, not of players.
//
// Add it to an object of the scene after the battle manager has been
// enabled: it listens to LockstepTick after the manager and traces once the
// manager's step is over. Collect can also be called on its own.
class BattleStateTrace : public Engine::Behaviour {
public:
    bool keepDump = false;

    // In order: the battle clock, the battle random generator (seed and
    // draws), the blackboard, every body of the collision world in body
    // order (raw position, angle and linear velocity, enabled flag), the
    // roster's players and teams, the element registry, and every other
    // tick-list object that is ITraceable, in tick order.
    static void Collect(StateTrace& trace);

    const std::vector<std::uint64_t>& Hashes() const { return hashes; }
    // One dump per step, when keepDump was set.
    const std::vector<std::vector<std::string>>& Dumps() const { return dumps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLockstepTick();

    bool listening = false;
    std::vector<std::uint64_t> hashes;
    std::vector<std::vector<std::string>> dumps;
};
