#pragma once

#include "data/EnterMessage.h"
#include "data/OperationMessage.h"
#include "data/RecordPool.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace gateproto {
class InnerFrame;
}

// One inner frame of the battle: its number (counted from 1 over the whole
// battle), the player entries and the operations it carries, each queue in
// the order of the message. Buckets are reused through a class-wide
// first-in-first-out pool.
class BucketMessage : public PooledRecord<BucketMessage> {
public:
    std::int32_t frame = 0;
    std::deque<EnterMessage::Ptr> enterQueue;
    std::deque<OperationMessage::Ptr> dataQueue;

    // Spawn: a bucket from the pool, or a new one with two empty queues.
    // Despawn empties both queues and pools the bucket. Records still queued
    // in it (a frame dropped before it was applied) go back to their own pools.
    static void Despawn(Ptr bm);

    // frame = frameId; then one pooled operation per input and one pooled
    // entry per entry of the inner frame, in order.
    void ConvertMessage(const gateproto::InnerFrame& inFrame, std::int32_t frameId);
    Ptr Clone() const;
    // Empty for a bucket without entries and operations.
    std::string ToString() const;
};
