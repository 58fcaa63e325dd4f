/*
 * Pops the oldest frame and counts it; an empty queue leaves the count unchanged.
 */
#include "battle/FrameQueueDriver.h"

BucketMessage::Ptr FrameQueueDriver::CurrentBucket()
{
    if (bucketQueue.empty())
        return nullptr;
    ++currentFrame;
    BucketMessage::Ptr bucket = std::move(bucketQueue.front());
    bucketQueue.pop_front();
    return bucket;
}
