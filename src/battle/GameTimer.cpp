/*
 * Advances the battle clock step by step and copies its values to and from a snapshot record.
 */
#include "battle/GameTimer.h"

GameTimer& GameTimer::Instance()
{
    static GameTimer timer;
    return timer;
}

void GameTimer::Initialize()
{
    gameTime = DFloat::Zero;
    deltaTime = DFloat::Zero;
    frameCount = 0;
}

void GameTimer::UpdateTime(DFloat dt)
{
    // The step length also keeps its old value while a restore is pending.
    if (restoreWorld)
        return;
    gameTime = gameTime + dt;
    deltaTime = dt;
    // Added as unsigned, because signed overflow would be undefined.
    frameCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(frameCount) + 1u);
}

GameTimerMemento GameTimer::Record() const { return GameTimerMemento{gameTime, deltaTime, frameCount}; }

void GameTimer::Restore(const GameTimerMemento& memento)
{
    gameTime = memento.gameTime;
    deltaTime = memento.deltaTime;
    frameCount = memento.frameCount;
}

std::string GameTimer::ToString() const { return " frameCount " + std::to_string(frameCount) + " "; }
