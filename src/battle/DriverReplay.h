#pragma once

#include "battle/FrameQueueDriver.h"

// Plays a recorded queue of frames at the normal interval.
class DriverReplay : public FrameQueueDriver {
public:
    // Takes the recorded frames; receivedFrame = their count.
    void SetRecord(std::deque<BucketMessage::Ptr> record);

    void Startup(int) override {}
    void Shutdown() override {}
    bool IsEnd() override { return bucketQueue.empty(); }
    float CalculateInterval(float normalInterval, float) override { return normalInterval; }
    float GetReachProgress() override { return 1.0f; }
};
