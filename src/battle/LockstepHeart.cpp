/*
 * Turns rendered time into fixed simulation steps. Initialize must store a driver and accept the
 * interval before Update does anything. Update then spends the accumulated time in intervals
 * chosen by the driver, and ProcessGameFrame runs a step for each one that finds a frame. The
 * render sync follows once the loop is done.
 */
#include "battle/LockstepHeart.h"

#include "battle/GameTimer.h"
#include "core/Messenger.h"
#include "data/config/DefaultConfig.h"
#include "physics/components/KRWorldComponent.h"

#include "engine/Debug.h"
#include "engine/Time.h"

#include <string>

std::function<void(bool, float)> LockstepHeart::RenderUpdate = &LockstepHeart::UpdateWorldRender;

void LockstepHeart::UpdateWorldRender(bool stepped, float consumedSeconds)
{
    if (KRWorldComponent* world = KRWorldComponent::Instance())
        world->UpdateRender(stepped, consumedSeconds);
}

void LockstepHeart::Initialize(std::shared_ptr<IDriver> driver)
{
    const int milliseconds = DefaultConfig::GetInt("FramesInterval");
    float seconds = static_cast<float>(milliseconds) / 1000.0f;
    normalInterval = DFloat(seconds);
    minInterval = static_cast<float>(normalInterval) / 1000.0f;
    lockstepDriver = std::move(driver);
    // With a zero interval the loop in Update would never use up its time.
    if (!(normalInterval > DFloat::Zero)) {
        Engine::Debug::LogError("LockstepHeart: \"FramesInterval\" is " + std::to_string(milliseconds) +
                                " ms; a step interval must be positive, so the battle does not run");
        running = false;
        return;
    }
    running = true;
}

void LockstepHeart::Update()
{
    if (!running || !lockstepDriver)
        return;
    accumilatedTime += Engine::Time::DeltaTime();
    const float frameTotal = accumilatedTime;
    const float normal = static_cast<float>(normalInterval);
    realInterval = lockstepDriver->CalculateInterval(normal, minInterval);
    bool stepped = false;
    // With 0.05 s gathered and an interval of 0.02 s, two intervals are consumed and about 0.01 s
    // stays for the next rendered frame.
    while (accumilatedTime > realInterval) {
        // The battle ended in the previous step: no more steps, no sync.
        if (!running)
            return;
        if (ProcessGameFrame())
            stepped = true;
        accumilatedTime -= realInterval;
        // Asked again after each interval, since a step takes a frame from the driver and may
        // change the pace.
        realInterval = lockstepDriver->CalculateInterval(normal, minInterval);
    }
    // The battle ended in the last step of this frame: no sync either.
    if (!running)
        return;
    // The difference is the time consumed by the loop, including intervals that found no frame.
    if (RenderUpdate)
        RenderUpdate(stepped, frameTotal - accumilatedTime);
}

bool LockstepHeart::ProcessGameFrame()
{
    if (!lockstepDriver->HasBucket())
        return false;
    // The clock moves first, so listeners of LockstepTick read the time of the step they are
    // computing.
    GameTimer::Instance().UpdateTime(normalInterval);
    Messenger::Broadcast<>(MessengerType::LockstepTick);
    return true;
}
