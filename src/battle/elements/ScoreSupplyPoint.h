#pragma once

#include "battle/elements/SupplyPoint.h"

// A supply point that gives score instead of a balloon.
class ScoreSupplyPoint : public SupplyPoint {
public:
    int addScoreValue = 0;

protected:
    // The tag "SupplyPoint" and a ScoreSupplyProp of addScoreValue.
    void initTagAndProp() override;
};
