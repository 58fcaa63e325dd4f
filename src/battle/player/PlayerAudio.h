#pragma once

#include "battle/player/PlayerComponentBase.h"

#include <string>
#include <vector>

// The sound part of a player: only the local player is heard, and nothing
// while the battle fast-forwards; the run, fly and dash marks change for
// every player. Sounds go to the character's view (none in headless runs).
class PlayerAudio : public PlayerComponentBase {
public:
    // For the local player outside fast-forward: plays it and remembers a
    // looping one in loopList.
    void PlaySound(const std::string& name);
    // For the local player: stops it and forgets a looping one.
    void StopSound(const std::string& name);
    // Stops and forgets every remembered looping sound, oldest first.
    void StopLoopSound();
    // The run, fly and dash sounds from the held buttons and the dive.
    void Tick();

    std::vector<std::string> loopList;
    bool playRun = false;
    bool playDash = false;
    bool playFly = false;
};
