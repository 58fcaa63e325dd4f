/*
 * Runs one network battle's step each time LockstepTick is broadcast: the frame's entries, then
 * the tick list, then the countdown and the end test. Initialize prepares the countdown and starts
 * listening, and Shutdown stops it. The driver, judge and progress display are shared through
 * DataCenter, and each is skipped when absent. When the judge ends the battle, the heart and the
 * driver are stopped from inside the step.
 */
#include "battle/NetworkBattleStep.h"

#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/IJudge.h"
#include "battle/LockstepHeart.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "random/BattleRandom.h"

#include <cmath>

namespace {

// Every entry reseeds the battle's generator; the roster would add the player.
class ReseedEnterOperation final : public EnterOperation {
public:
    void Operation(std::deque<EnterMessage::Ptr>& enterQueue) override
    {
        while (!enterQueue.empty()) {
            EnterMessage::Ptr entry = std::move(enterQueue.front());
            enterQueue.pop_front();
            BattleRandom::Instance().Initialize(static_cast<int>(entry->seed));
            EnterMessage::Despawn(std::move(entry));
        }
    }
};

} // namespace

void NetworkBattleStep::Initialize()
{
    blackboard = BattleBlackboard{};
    if (const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV()) {
        blackboard.remainTime = DFloat(room->RoomTime);
        // Rounded up so that a partial step counts: 10 s at 30 ms is 333.3 steps and becomes 334.
        float steps = static_cast<float>(blackboard.remainTime) * 1000.0f /
                      static_cast<float>(DefaultConfig::GetInt("FramesInterval"));
        blackboard.remainFrame = static_cast<std::int32_t>(std::ceil(steps));
    }
    // An operation set beforehand is kept; this is only the fallback.
    if (!enterOperation)
        enterOperation = std::make_unique<ReseedEnterOperation>();
    GameTimer::Instance().Initialize();
    ended = false;
    // Guards against a second registration, which would run each step twice.
    if (!listening) {
        Messenger::AddListener(MessengerType::LockstepTick, &NetworkBattleStep::OnLockstepTick);
        listening = true;
    }
}

void NetworkBattleStep::Shutdown()
{
    if (listening) {
        Messenger::RemoveListener(MessengerType::LockstepTick, &NetworkBattleStep::OnLockstepTick);
        listening = false;
    }
}

void NetworkBattleStep::OnLockstepTick()
{
    try {
        GameTimer& timer = GameTimer::Instance();
        // The heart has already called UpdateTime for this step and the flag held the clock still;
        // clearing it here lets the clock advance from the next step on.
        if (timer.restoreWorld)
            timer.SetRestoreWorldState(false);
        // Entries are applied before the tick list runs, so the objects tick with this frame's
        // players and seed.
        ProcessPlayerOperation();
        if (GameTicker* ticker = GameTicker::Instance())
            ticker->Tick();
    } catch (...) {
        // Ends the rest of this step's guarded part on every client alike.
    }
    // Outside the guarded part, so the countdown and the end test run even when something above
    // threw.
    BattleTick();
}

void NetworkBattleStep::ProcessPlayerOperation()
{
    IDriver* driver = DataCenter::lockstepDriver.get();
    if (!driver)
        return;
    if (driver->IsInPassed() && DataCenter::gameFastprocess)
        DataCenter::gameFastprocess->SetProgress(driver->GetReachProgress());
    // Tested before CurrentBucket raises the count. With DriverNormal and 50 passed frames, this
    // holds in the step that takes the 51st; with 0 passed frames, in the first step.
    if (driver->IsReachPassed()) {
        if (DataCenter::gameFastprocess)
            DataCenter::gameFastprocess->SetProgress(1.0f);
        Messenger::Broadcast<>(MessengerType::BattleReachPassed);
    }
    BucketMessage::Ptr bucket = driver->CurrentBucket();
    if (!bucket)
        return;
    if (enterOperation)
        enterOperation->Operation(bucket->enterQueue);
    // Without a roster no operation finds its player.
    OperationMessage::DespawnAll(bucket->dataQueue);
    BucketMessage::Despawn(std::move(bucket));
}

void NetworkBattleStep::BattleTick()
{
    // Subtracts the clock's step length, which the heart has set before the broadcast. Time and
    // frames are counted down separately, and both stop at 0.
    blackboard.remainTime = blackboard.remainTime - GameTimer::Instance().deltaTime;
    if (blackboard.remainTime < DFloat::Zero)
        blackboard.remainTime = DFloat::Zero;
    blackboard.remainFrame = std::max(blackboard.remainFrame - 1, 0);
    Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, static_cast<float>(blackboard.remainTime));
    if (DataCenter::battleJudge && DataCenter::battleJudge->IsBattleEnd(blackboard))
        BattleEnd();
}

void NetworkBattleStep::BattleEnd()
{
    // The heart checks this after each step, so no further step runs even if time is left over.
    if (LockstepHeart* heart = LockstepHeart::Instance())
        heart->Stop();
    // The ended battle takes no more frames.
    if (DataCenter::lockstepDriver)
        DataCenter::lockstepDriver->Shutdown();
    Messenger::Broadcast<>(MessengerType::BattleEnd);
    // Set last, after the BattleEnd listeners have run.
    ended = true;
}
