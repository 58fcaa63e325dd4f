#pragma once

#include "data/IDriver.h"

// The tutorial's driver: it always has a frame waiting, so the tutorial
// steps once per interval, and hands out an empty frame when asked.
class DriverGuide : public IDriver {
public:
    void Startup(int) override {}
    void Shutdown() override {}
    bool HasBucket() override { return true; }
    BucketMessage::Ptr CurrentBucket() override { return BucketMessage::Spawn(); }
    bool IsEnd() override { return false; }
    float CalculateInterval(float normalInterval, float) override { return normalInterval; }
    bool IsReachPassed() override { return true; }
    bool IsInPassed() override { return false; }
    float GetReachProgress() override { return 1.0f; }
    int ReceivedFrame() override { return 100000; }
};
