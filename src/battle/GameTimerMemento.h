#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>

// The battle clock's record in a battle snapshot.
class GameTimerMemento : public IMemento {
public:
    DFloat gameTime;  // written as a DFloatMedium
    DFloat deltaTime; // written as a DFloatMedium
    std::int32_t frameCount = 0;

    GameTimerMemento() = default;
    GameTimerMemento(DFloat gameTime_, DFloat deltaTime_, std::int32_t frameCount_)
        : gameTime(gameTime_), deltaTime(deltaTime_), frameCount(frameCount_)
    {
    }

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("gameTime", gameTime);
        archive.Value("deltaTime", deltaTime);
        archive.Value("frameCount", frameCount);
    }
};
