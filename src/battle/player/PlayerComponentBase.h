#pragma once

class Player;

// Base of a player's parts: each knows the player it belongs to.
class PlayerComponentBase {
public:
    virtual ~PlayerComponentBase() = default;

    // Stores the owner.
    virtual void Initialize(Player* player) { owner = player; }

    Player* owner = nullptr;
};
