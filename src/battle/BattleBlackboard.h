#pragma once

#include "math/DFloat.h"

#include <cstdint>

class StateTrace;

// The battle's counters: remaining time and steps, highest score.
class BattleBlackboard {
public:
    DFloat remainTime = DFloat(300);  // seconds left
    std::int32_t remainFrame = 15000; // simulation steps left
    std::int32_t highestScore = 0;

    // From the selected room's "RoomTime" and the defaults key
    // "FramesInterval"; without a room row the made values stay.
    void Initialize();
    // remainTime = roomTime seconds; remainFrame = ceiling(roomTime x 1000 /
    // framesInterval) in single precision. A non-positive interval leaves
    // remainFrame as it was (logged).
    void Initialize(std::int32_t roomTimeSeconds, std::int32_t framesIntervalMs);
    // One step of dt: remainTime falls (never below 0), remainFrame by one
    // (never below 0).
    void UpdateRemainTime(DFloat stepTime);
    // Raises highestScore when the score is greater; whether it did.
    bool UpdateHighestScore(std::int32_t score);

    void AddToTrace(StateTrace& trace) const;
};
