#pragma once

#include "battle/EnterOperation.h"

// The entries of team rooms: three teams of four. Each entry reseeds the
// battle random generator; an unknown id is spawned into the entry's team,
// a known one (human or bot) only renamed. After the first frame that
// carries entries the bot spawner fills every team's empty places, team by
// team, and the local player's team goes first on screen.
//
// The least form, as for the solo rooms: placed at a spawn point, no new
// life (Reset) yet.
class MultiEnterOperation : public EnterOperation {
public:
    int teamTotalCount = 3;
    int teamTotalPlayerCount = 4;
    bool isFirst = true;

    void Operation(std::deque<EnterMessage::Ptr>& enterQueue) override;
};
