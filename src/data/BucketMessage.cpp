/*
 * Fills, copies, prints and recycles the record of one inner frame. ConvertMessage spawns the
 * entry and operation records, and Despawn gives back those still queued before it pools the
 * bucket itself.
 */
#include "data/BucketMessage.h"

#include "gateproto/gateproto.pb.h"

void BucketMessage::Despawn(Ptr bm)
{
    if (!bm)
        return;
    // Both queues are emptied before Put because ConvertMessage only appends: a leftover record
    // would be carried into the next frame that reuses this bucket.
    EnterMessage::DespawnAll(bm->enterQueue);
    OperationMessage::DespawnAll(bm->dataQueue);
    RecordPool<BucketMessage>::Put(std::move(bm));
}

void BucketMessage::ConvertMessage(const gateproto::InnerFrame& inFrame, std::int32_t frameId)
{
    frame = frameId;
    for (const gateproto::Input& input : inFrame.inputs()) {
        OperationMessage::Ptr om = OperationMessage::Spawn();
        om->ConvertMessage(input);
        dataQueue.push_back(std::move(om));
    }
    for (const gateproto::Entry& entry : inFrame.entries()) {
        EnterMessage::Ptr em = EnterMessage::Spawn();
        em->ConvertMessage(entry);
        enterQueue.push_back(std::move(em));
    }
}

BucketMessage::Ptr BucketMessage::Clone() const
{
    // Allocated directly rather than drawn from the pool, and filled by cloning each queued record
    // in order.
    auto copy = std::make_unique<BucketMessage>();
    copy->frame = frame;
    for (const auto& em : enterQueue)
        copy->enterQueue.push_back(em->Clone());
    for (const auto& om : dataQueue)
        copy->dataQueue.push_back(om->Clone());
    return copy;
}

std::string BucketMessage::ToString() const
{
    if (enterQueue.empty() && dataQueue.empty())
        return {};
    std::string text = "EnterMessage ";
    for (const auto& em : enterQueue)
        text += em->ToString() + " | ";
    text += "\nOperationMessage";
    for (const auto& om : dataQueue)
        text += om->ToString() + " | ";
    return text;
}
