#pragma once

#include "data/BucketMessage.h"

// The frame driver of a battle: it holds the frames waiting to be stepped,
// tells the lockstep loop how long to wait between steps and tells the battle
// whether it is still fast-forwarding through frames played before this
// client joined. The data store holds the current one; the battle
// implements it (a live driver for network battles, one for the tutorial).
class IDriver {
public:
    virtual ~IDriver() = default;

    // Starts taking frames; passed is the number of frames already played.
    virtual void Startup(int passed) = 0;
    virtual void Shutdown() = 0;
    virtual bool HasBucket() = 0;
    // The next frame, counted as consumed; none when no frame waits. The
    // caller owns it and returns it to its pool after applying it.
    virtual BucketMessage::Ptr CurrentBucket() = 0;
    virtual bool IsEnd() = 0;
    // Seconds until the next step may run (single precision).
    virtual float CalculateInterval(float normalInterval, float minInterval) = 0;
    virtual bool IsReachPassed() = 0;
    virtual bool IsInPassed() = 0;
    // Fast-forward progress, 0 to 1.
    virtual float GetReachProgress() = 0;
    virtual int ReceivedFrame() = 0;

    // The battle will be restored from a snapshot: until RestoredAt, the
    // frames that arrive are kept from whatever number the first one has.
    virtual void ExpectRestore() {}
    // The battle was restored with stepsDone steps behind it: the frames of
    // those steps are old. False when the frame of the next step is missing
    // (the frames kept start after it), so the battle cannot go on.
    virtual bool RestoredAt(int stepsDone)
    {
        (void)stepsDone;
        return true;
    }
};
