#pragma once

#include "battle/FrameQueueDriver.h"
#include "data/DataCenter.h"

#include <optional>

// The frame driver of every network battle (frames from the gate server, or
// from the local server emulation in practice rooms). It takes the data
// store's numbered frames in sequence, schedules the steps at the normal
// interval, faster while frames pile up, and at a thousandth of it while it
// fast-forwards through the frames played before this client joined.
class DriverNormal : public FrameQueueDriver {
public:
    ~DriverNormal() override;

    // Subscribes to the store's frames; the catch-up threshold is the
    // defaults key "FramesNum".
    void Startup(int passed) override;
    void Shutdown() override;
    bool IsEnd() override { return false; }
    float CalculateInterval(float normalInterval, float minInterval) override;
    float GetReachProgress() override;

    // Drains the queue: a frame numbered receivedFrame + 1 is queued, any
    // other (a repeat, a gap, an old frame) goes back to its pool. While a
    // restore is expected, the first frame is taken whatever its number.
    void OnSendFrames(int packetId, DataCenter::FrameQueue& frames);

    void ExpectRestore() override { expectingRestore = true; }
    bool RestoredAt(int stepsDone) override;

private:
    bool expectingRestore = false;
    std::int32_t holdFrame = 8; // queue length above which the loop speeds up
    std::optional<decltype(DataCenter::OnSendFrames)::Token> subscription;
};
