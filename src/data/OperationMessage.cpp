/*
 * Fills an input record from its wire message, copies it into a freshly allocated record outside
 * the pool, and formats it as text.
 */
#include "data/OperationMessage.h"

#include "gateproto/gateproto.pb.h"

void OperationMessage::ConvertMessage(const gateproto::Input& input)
{
    playerId = input.roleid();
    operation = input.input();
}

OperationMessage::Ptr OperationMessage::Clone() const { return std::make_unique<OperationMessage>(*this); }

std::string OperationMessage::ToString() const
{
    return "{playerId " + std::to_string(playerId) + " operation " + std::to_string(operation) + "}";
}
