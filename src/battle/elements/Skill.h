#pragma once

class Player;

// An effect that a prop has on its owner.
class Skill {
public:
    explicit Skill(Player* player) : owner(player) {}
    virtual ~Skill() = default;

    virtual void TakeEffect() = 0;

    Player* owner;
};
