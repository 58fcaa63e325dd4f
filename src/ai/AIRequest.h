#pragma once

#include "ai/bt/TAny.h"
#include "math/DVector2.h"

// One decision of a bot: where the bot was when it decided and the point it
// heads for. Never changed once made.
class AIRequest : public BT::TAny {
public:
    AIRequest(DVector2 from_, DVector2 to_) : from(from_), to(to_) {}

    const DVector2 from;
    const DVector2 to;
};
