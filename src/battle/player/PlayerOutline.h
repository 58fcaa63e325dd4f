#pragma once

#include "battle/player/PlayerComponentBase.h"
#include "engine/Color.h"

// The outline part of a player: outline and name colour by team. What it
// draws goes to the character's view (none in headless runs).
class PlayerOutline : public PlayerComponentBase {
public:
    // Stores the owner and assigns the colours.
    void Initialize(Player* player) override;
    // In a team: the outline and the name in the team's colour. Without
    // one: no outline for the local player, a red one for every other.
    void AssignColor();
    void SetOutline(bool outline, Engine::Color color);
};
