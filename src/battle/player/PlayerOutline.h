#pragma once

#include "battle/player/PlayerComponentBase.h"

// The outline part of a player: outline and name colour by team.
class PlayerOutline : public PlayerComponentBase {
public:
    void Initialize(Player* player) override;
};
