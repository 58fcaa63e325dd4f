#pragma once

#include "ai/bt/BTWorkingData.h"
#include "math/DFloat.h"
#include "math/DVector2.h"

class Player;

// A bot's working data of the shared tree: the bot, the request it runs on
// and the battle ground's ceiling line.
class AIEntityWorkingData : public BT::BTWorkingData {
public:
    Player* player = nullptr;
    DVector2 from;
    DVector2 to;
    DFloat ceilLine;

    void AddToTrace(StateTrace& trace) const override;
};
