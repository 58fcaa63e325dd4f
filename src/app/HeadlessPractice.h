#pragma once

#include "data/DivisionChangeInfo.h"

#include <chrono>
#include <optional>
#include <ostream>

// A practice battle that the headless client plays from the lobby the way a
// person does: the main window's practice button (and the mode guide's end,
// when the guide shows), then on the battle screen the character turns,
// flies and dives now and then, and revives through the revive window,
// until the battle ends and the server's result arrives.
class HeadlessPractice {
public:
    struct Outcome {
        DivisionChangeInfo change; // the result notice's change
        int place = 0;             // in the battle's ranking, from 1
        int players = 0;           // ranked players, bots included
        int score = 0;             // the ranking value: score, or crowns in crown rooms
        int kills = 0;
        int bursts = 0;
        int revives = 0;
        int presses = 0; // button changes sent through the battle screen
    };

    // Needs the lobby with its main window shown. None, with the step that
    // did not come said on the log, when the battle does not start within
    // the patience, does not end within its room time and the patience, or
    // its result does not come within the patience.
    static std::optional<Outcome> Play(std::chrono::milliseconds patience, std::ostream& log);
};
