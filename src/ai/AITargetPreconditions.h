#pragma once

#include "ai/bt/BTPreconditionLeaf.h"

// The guards of the bot's moves: where the target lies from the point the
// bot decided at. "Up" holds for targets less than 100 units lower; the
// diagonal dives need the direction's x between 0.3 and 0.7 (of either
// sign). All comparisons are strict.
class Precondition_TargetRightUp : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};

class Precondition_TargetLeftUp : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};

class Precondition_TargetRightDown : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};

class Precondition_TargetLeftDown : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};

class Precondition_TargetRight : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};

class Precondition_TargetLeft : public BT::BTPreconditionLeaf {
public:
    bool IsTrue(BT::BTWorkingData& wData) override;
};
