#pragma once

#include "ai/bt/BTNode.h"

#include <cstdint>
#include <vector>

namespace BT {

// Evaluates and updates all its children in one tick. The evaluation
// relationship says whether every child must evaluate true (AND) or one is
// enough (OR); the running-status relationship whether the node finishes when
// every updated child has finished (AND) or when one has (OR). A child that
// has finished is not updated again before the node finishes.
class BTParallel : public BTNode {
public:
    enum class ECHILDREN_RELATIONSHIP : std::int32_t { AND = 0, OR = 1 };

    class BTParallelContext : public BTNodeContext {
    public:
        std::vector<bool> evaluationStatus;
        std::vector<std::int32_t> runningStatus;

        void AddToTrace(StateTrace& trace) const override;
    };

    BTParallel() : BTNode(defaultChildCount) {}

    BTParallel& SetEvaluationRelationship(ECHILDREN_RELATIONSHIP v);
    BTParallel& SetRunningStatusRelationship(ECHILDREN_RELATIONSHIP v);

protected:
    bool OnEvaluate(BTWorkingData& wData) override;
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    void OnTransition(BTWorkingData& wData) override;

    ECHILDREN_RELATIONSHIP _evaluationRelationship = ECHILDREN_RELATIONSHIP::AND;
    ECHILDREN_RELATIONSHIP _runningStatusRelationship = ECHILDREN_RELATIONSHIP::OR;
};

} // namespace BT
