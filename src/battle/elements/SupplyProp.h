#pragma once

#include "battle/elements/Prop.h"

// The ordinary supply point's reward: one balloon for a character below
// the maximum.
class SupplyProp : public Prop {
public:
    // The character has fewer balloons than the maximum.
    static bool Check(const Player* player);

    bool IsVaild() const override;
    void Apply() override;
};
