#pragma once

#include "ai/bt/BTNodeBase.h"
#include "ai/bt/BTPrecondition.h"
#include "ai/bt/BTRunningStatus.h"
#include "ai/bt/BTWorkingData.h"
#include "core/Errors.h"

#include <cstdint>
#include <memory>

namespace BT {

// A node of a tree that any number of agents share. The node keeps only its
// structure and configuration; whatever changes while an agent runs it lives
// in a context in that agent's working data, under the node's key.
//
// An agent's tick: Evaluate the root, then Update it when that was true, or
// else Transition it. Update follows a true Evaluate of the same node in the
// same tick.
class BTNode : public BTNodeBase {
public:
    explicit BTNode(std::int32_t maxChildCount = defaultChildCount);

    // False when the precondition is set and not true (OnEvaluate is then not
    // asked), else OnEvaluate.
    bool Evaluate(BTWorkingData& wData);
    std::int32_t Update(BTWorkingData& wData) { return OnUpdate(wData); }
    // Resets the node and, through it, its running descendants.
    void Transition(BTWorkingData& wData) { OnTransition(wData); }

    // Sets or replaces the guard.
    BTNode& SetPrecondition(std::shared_ptr<BTPrecondition> precondition);

    // The key of this node's context in every working data.
    std::int32_t GetHashCode() const { return _uniqueKey; }

    // The context under this node's key viewed as a T; a new T is stored
    // first when there is none.
    template <typename T>
    T& GetContext(BTWorkingData& wData) const
    {
        auto& slot = wData._context[_uniqueKey];
        if (!slot) {
            slot = std::make_unique<T>();
        }
        T* ctx = dynamic_cast<T*>(slot.get());
        if (ctx == nullptr) {
            throw InvalidCastError("BTNode context of another kind");
        }
        return *ctx;
    }

    // The counter the keys are taken from; the first node made has key 1.
    static std::int32_t sUNIQUEKEY;

protected:
    virtual bool OnEvaluate(BTWorkingData&) { return true; }
    virtual std::int32_t OnUpdate(BTWorkingData&) { return BTRunningStatus::FINISHED; }
    virtual void OnTransition(BTWorkingData&) {}

    // The child at index as a node; composites hold nodes only. Throws
    // std::logic_error for any other child.
    BTNode& ChildNode(std::int32_t index) const;

    std::int32_t _uniqueKey;
    std::shared_ptr<BTPrecondition> _precondition;
};

} // namespace BT
