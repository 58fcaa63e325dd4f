#pragma once

#include "battle/elements/SElement.h"

class Player;

// A placed shelter: players inside it are hidden from the others.
class Shelter : public SElement {
public:
    void RemovePlayerFromRecord(Player* player);
};
