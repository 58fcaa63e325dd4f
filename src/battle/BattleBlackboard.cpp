/*
 * Keeps the battle's countdown in seconds and in steps, and the best score so far. Both counters
 * are set from the room's time and the step interval, then fall together once per battle step.
 */
#include "battle/BattleBlackboard.h"

#include "battle/StateTrace.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "engine/Debug.h"

#include <cmath>
#include <limits>

void BattleBlackboard::Initialize()
{
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    if (!room) {
        Engine::Debug::LogWarning("BattleBlackboard: no room is selected; the battle keeps its made length");
        return;
    }
    Initialize(room->RoomTime, DefaultConfig::GetInt("FramesInterval"));
}

void BattleBlackboard::Initialize(std::int32_t roomTimeSeconds, std::int32_t framesIntervalMs)
{
    remainTime = DFloat(roomTimeSeconds);
    // The room's time is set before this check, so a bad interval still changes the seconds.
    if (framesIntervalMs <= 0) {
        Engine::Debug::LogError("BattleBlackboard: \"FramesInterval\" must be a positive number of milliseconds, not " +
                                std::to_string(framesIntervalMs));
        return;
    }
    // A room of 300 s at 20 ms gives 300 x 1000 / 20 = 15000 steps; at 7 ms the 42857.14 is
    // rounded up to 42858, so a last partial step counts as a whole one.
    const float steps = std::ceil(static_cast<float>(remainTime) * 1000.0f / static_cast<float>(framesIntervalMs));
    // 2^31 and beyond does not fit (a room of some 24 days at 1 ms).
    if (!(steps < 2147483648.0f))
        remainFrame = std::numeric_limits<std::int32_t>::max();
    else
        remainFrame = steps <= 0.0f ? 0 : static_cast<std::int32_t>(steps);
}

void BattleBlackboard::UpdateRemainTime(DFloat stepTime)
{
    remainTime = remainTime - stepTime;
    if (remainTime < DFloat::Zero)
        remainTime = DFloat::Zero;
    remainFrame = remainFrame > 0 ? remainFrame - 1 : 0;
}

bool BattleBlackboard::UpdateHighestScore(std::int32_t score)
{
    // A tie returns false: with a best score of 50, another 50 changes nothing and 51 does.
    if (score <= highestScore)
        return false;
    highestScore = score;
    return true;
}

void BattleBlackboard::AddToTrace(StateTrace& trace) const
{
    trace.Push("blackboard");
    trace.Field("remainTime", remainTime);
    trace.Field("remainFrame", static_cast<std::int64_t>(remainFrame));
    trace.Field("highestScore", static_cast<std::int64_t>(highestScore));
    trace.Pop();
}
