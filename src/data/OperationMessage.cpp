#include "data/OperationMessage.h"

#include "data/RecordPool.h"

#include "gateproto/gateproto.pb.h"

OperationMessage::Ptr OperationMessage::Spawn()
{
    return RecordPool<OperationMessage>::Take();
}

void OperationMessage::Despawn(Ptr om)
{
    RecordPool<OperationMessage>::Put(std::move(om));
}

std::size_t OperationMessage::CachedCount()
{
    return RecordPool<OperationMessage>::Count();
}

void OperationMessage::ConvertMessage(const gateproto::Input& input)
{
    playerId = input.roleid();
    operation = input.input();
}

OperationMessage::Ptr OperationMessage::Clone() const
{
    return std::make_unique<OperationMessage>(*this);
}

std::string OperationMessage::ToString() const
{
    return "{playerId " + std::to_string(playerId) + " operation " + std::to_string(operation) + "}";
}
