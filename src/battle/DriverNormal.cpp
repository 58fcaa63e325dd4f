/*
 * Accepts numbered frames from the data store into the queue that FrameQueueDriver hands out, and
 * sets the pace at which they are played. Startup subscribes and Shutdown unsubscribes; in
 * between, the store's event fills the queue. For a snapshot restore, ExpectRestore comes first
 * and RestoredAt then lines the queue up with the restored step.
 */
#include "battle/DriverNormal.h"

#include "data/config/DefaultConfig.h"

#include <cmath>

// The subscribed callback holds this object's pointer, so it must be removed before the object
// goes.
DriverNormal::~DriverNormal() { Shutdown(); }

void DriverNormal::Startup(int passed)
{
    // A repeated Startup keeps the one subscription and only renews the two counts.
    if (!subscription) {
        subscription = DataCenter::OnSendFrames.Add(
            [this](int packetId, DataCenter::FrameQueue& frames) { OnSendFrames(packetId, frames); }, this);
    }
    holdFrame = DefaultConfig::GetInt("FramesNum");
    passedFrame = passed;
}

void DriverNormal::Shutdown()
{
    if (subscription) {
        DataCenter::OnSendFrames.Remove(*subscription);
        subscription.reset();
    }
}

void DriverNormal::OnSendFrames(int, DataCenter::FrameQueue& frames)
{
    while (!frames.empty()) {
        BucketMessage::Ptr bucket = std::move(frames.front());
        frames.pop_front();
        const bool first = expectingRestore && bucketQueue.empty() && receivedFrame == 0;
        // Compared in 64 bits so that adding 1 cannot overflow.
        if (first || static_cast<std::int64_t>(bucket->frame) == static_cast<std::int64_t>(receivedFrame) + 1) {
            receivedFrame = bucket->frame;
            bucketQueue.push_back(std::move(bucket));
        } else {
            BucketMessage::Despawn(std::move(bucket));
        }
    }
}

bool DriverNormal::RestoredAt(int stepsDone)
{
    expectingRestore = false;
    // The snapshot already contains these steps; playing them again would apply them twice.
    while (!bucketQueue.empty() && bucketQueue.front()->frame <= stepsDone) {
        BucketMessage::Despawn(std::move(bucketQueue.front()));
        bucketQueue.pop_front();
    }
    currentFrame = stepsDone;
    if (bucketQueue.empty()) {
        // Frames kept so far were all old (or none came): the next one to
        // take is the step after the snapshot's.
        if (receivedFrame < stepsDone)
            receivedFrame = stepsDone;
        return true;
    }
    // After step 100 the front must be 101; a front of 105 leaves a gap and returns false.
    return bucketQueue.front()->frame == stepsDone + 1;
}

float DriverNormal::CalculateInterval(float normalInterval, float minInterval)
{
    if (currentFrame < passedFrame)
        return minInterval;
    auto waiting = static_cast<std::int64_t>(bucketQueue.size());
    if (waiting > holdFrame) {
        // The fourth root makes the speed-up gentle: with 8 held, 24 waiting frames give a root of
        // 2 and half the interval, while 9 waiting still give the normal one.
        auto root = static_cast<float>(std::pow(static_cast<double>(waiting - holdFrame), 0.25));
        return normalInterval / root;
    }
    return normalInterval;
}

float DriverNormal::GetReachProgress()
{
    if (passedFrame <= 0)
        return 1.0f;
    return static_cast<float>(currentFrame) / static_cast<float>(passedFrame);
}
