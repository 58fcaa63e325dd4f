#pragma once

#include "data/IDriver.h"

#include <cstdint>
#include <deque>

// The part that the live and the replay driver share: a queue of frames
// handed out in order and the counters of the fast-forward through frames
// played before this client joined.
class FrameQueueDriver : public IDriver {
public:
    bool HasBucket() override { return !bucketQueue.empty(); }
    // currentFrame += 1 and the oldest frame; none when empty.
    BucketMessage::Ptr CurrentBucket() override;
    bool IsReachPassed() override { return currentFrame == passedFrame; }
    bool IsInPassed() override { return currentFrame < passedFrame; }
    int ReceivedFrame() override { return receivedFrame; }

    std::size_t QueuedCount() const { return bucketQueue.size(); }

protected:
    std::deque<BucketMessage::Ptr> bucketQueue;
    std::int32_t receivedFrame = 0; // the last accepted frame
    std::int32_t passedFrame = 0;   // frames already played at the start
    std::int32_t currentFrame = 0;  // frames handed out
};
