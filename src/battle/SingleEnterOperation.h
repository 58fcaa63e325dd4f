#pragma once

#include "battle/EnterOperation.h"

// The entries of solo and practice rooms: every character for itself. Each
// entry reseeds the battle random generator with its seed; a human already
// in the roster is only renamed, a bot under the entry's id leaves for the
// human, anybody else is spawned without a team, and the room's first
// human alone in it starts the initial bots. A spawned character starts
// its first life (Reset) and then takes a random spawn point.
class SingleEnterOperation : public EnterOperation {
public:
    void Operation(std::deque<EnterMessage::Ptr>& enterQueue) override;

private:
    void NewPlayerIn(const EnterMessage& em);
};
