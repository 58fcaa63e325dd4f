/*
 * Loads a recording into the shared queue, counting the frames after the move.
 */
#include "battle/DriverReplay.h"

void DriverReplay::SetRecord(std::deque<BucketMessage::Ptr> record)
{
    bucketQueue = std::move(record);
    receivedFrame = static_cast<std::int32_t>(bucketQueue.size());
}
