#pragma once

#include "battle/elements/Prop.h"

// The score point's reward: score (in score rooms) and one more score supply
// for the character's counter.
class ScoreSupplyProp : public Prop {
public:
    explicit ScoreSupplyProp(int addScore) : m_addScore(addScore) {}

    bool IsVaild() const override { return owner() != nullptr; }
    void Apply() override;

    int addScore() const { return m_addScore; }

private:
    int m_addScore;
};
