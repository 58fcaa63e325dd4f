/*
 * Views a child as a precondition; index must name an existing operand, because GetChild otherwise
 * gives nullptr.
 */
#include "ai/bt/BTPrecondition.h"

namespace BT {

BTPrecondition& BTPrecondition::Operand(std::int32_t index) const { return *GetChild<BTPrecondition>(index); }

} // namespace BT
