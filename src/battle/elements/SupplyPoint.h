#pragma once

#include "battle/elements/SElement.h"

class Player;

// A placed supply point: a player standing in it loads, and gets its reward
// when the loading runs to its end.
class SupplyPoint : public SElement {
public:
    // The player's loading ended: rewarded when it ran to its end, only taken
    // off the point's list when aborted.
    void LoadingCallback(Player* player, bool isAbort);
};
