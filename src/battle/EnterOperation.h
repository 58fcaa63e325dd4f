#pragma once

#include "data/EnterMessage.h"

#include <deque>

class Player;

// Base of the policies that apply a frame's player entries to the room.
class EnterOperation {
public:
    virtual ~EnterOperation() = default;
    // Takes the entries from the front of the queue, applies them and returns
    // each to its pool.
    virtual void Operation(std::deque<EnterMessage::Ptr>& enterQueue) = 0;

protected:
    // A new character's first life: Reset, then a spawn point drawn with the
    // battle random generator (RandomPosition).
    static void EnterLife(Player& player);
};
