#pragma once

// The colours of teams 1, 2 and 3.
enum class TeamColor : int {
    Red = 0,
    Blue = 1,
    Yellow = 2,
};
