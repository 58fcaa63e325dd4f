#pragma once

#include "battle/player/PlayerComponentBase.h"

#include <string>
#include <vector>

// The sound part of a player: only the local player is heard.
class PlayerAudio : public PlayerComponentBase {
public:
    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);
    void StopLoopSound();
    void Tick();

    std::vector<std::string> loopList;
};
