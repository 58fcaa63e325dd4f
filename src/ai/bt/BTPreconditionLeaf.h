#pragma once

#include "ai/bt/BTPrecondition.h"

namespace BT {

// A precondition without operands; the game's own preconditions derive from it.
class BTPreconditionLeaf : public BTPrecondition {
public:
    BTPreconditionLeaf() : BTPrecondition(0) {}
};

} // namespace BT
