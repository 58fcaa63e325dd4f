#pragma once

#include "math/DFloat.h"

#include <cstdint>
#include <vector>

// One bot timing line: the shortest and longest time between a bot's
// decisions and its chance, in percent, to chase a player.
struct AIActionTime {
    DFloat minTime = DFloat::FromRaw(32768); // 0.5 s
    DFloat maxTime = DFloat(1);
    std::int32_t targetPlayerRate = 0;
};

// A weighted group of bot timing lines (the rows of one "Id").
struct AIGroupInfo {
    int id = 0;
    std::vector<int> weightList;
    int totalWeight = 0;
    std::vector<AIActionTime> actionTimeList;

    // Appends a line; the times convert from single precision, truncated.
    void Add(int weight, float minTime, float maxTime, int playerRate);
    // One battle random draw r over the total weight (none for a total of 0
    // or 1); the first line whose weight exceeds what is left of r, else the
    // first line, else the default timing.
    AIActionTime GetOneActionTime() const;
};
