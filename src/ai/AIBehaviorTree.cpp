/*
 * Builds the movement tree on the first call to Creat and hands out the same tree afterwards. Six
 * of its actions carry a precondition that matches their direction.
 */
#include "ai/AIBehaviorTree.h"

#include "ai/AIMoveActions.h"
#include "ai/AITargetPreconditions.h"
#include "ai/bt/BTPrioritizedSelector.h"

namespace {

template <class Action, class Guard>
std::shared_ptr<BT::BTNode> Guarded()
{
    // Each action gets a guard object of its own, so no state is shared between branches.
    auto action = std::make_shared<Action>();
    action->SetPrecondition(std::make_shared<Guard>());
    return action;
}

} // namespace

BT::BTNode& AIBehaviorTree::Creat()
{
    if (!root) {
        auto selector = std::make_shared<BT::BTPrioritizedSelector>();
        selector->AddChild(Guarded<Action_RightUp, Precondition_TargetRightUp>());
        selector->AddChild(Guarded<Action_LeftUp, Precondition_TargetLeftUp>());
        selector->AddChild(Guarded<Action_RightDown, Precondition_TargetRightDown>());
        selector->AddChild(Guarded<Action_LeftDown, Precondition_TargetLeftDown>());
        selector->AddChild(Guarded<Action_Right, Precondition_TargetRight>());
        selector->AddChild(Guarded<Action_Left, Precondition_TargetLeft>());
        // Added last and without a precondition, unlike the actions before it.
        selector->AddChild(std::make_shared<Action_Idle>());
        root = selector;
    }
    // The caller gets a reference only; root keeps the ownership.
    return *root;
}
