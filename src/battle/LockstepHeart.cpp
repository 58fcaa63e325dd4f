#include "battle/LockstepHeart.h"

#include "battle/GameTimer.h"
#include "core/Messenger.h"
#include "data/config/DefaultConfig.h"

#include "engine/Time.h"

void LockstepHeart::Initialize(std::shared_ptr<IDriver> driver)
{
    float seconds = static_cast<float>(DefaultConfig::GetInt("FramesInterval")) / 1000.0f;
    normalInterval = DFloat(seconds);
    minInterval = static_cast<float>(normalInterval) / 1000.0f;
    lockstepDriver = std::move(driver);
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
    while (accumilatedTime > realInterval) {
        // The battle ended in the previous step: no more steps, no sync.
        if (!running)
            return;
        if (ProcessGameFrame())
            stepped = true;
        accumilatedTime -= realInterval;
        realInterval = lockstepDriver->CalculateInterval(normal, minInterval);
    }
    if (RenderUpdate)
        RenderUpdate(stepped, frameTotal - accumilatedTime);
}

bool LockstepHeart::ProcessGameFrame()
{
    if (!lockstepDriver->HasBucket())
        return false;
    GameTimer::Instance().UpdateTime(normalInterval);
    Messenger::Broadcast<>(MessengerType::LockstepTick);
    return true;
}
