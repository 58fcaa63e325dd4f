#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <string>

// A player's entry description in a battle snapshot: who it is and a bot's
// decision timing. Team, bot kind and skins do not travel.
class PrepareInfoMemento : public IMemento {
public:
    std::uint32_t playerId = 0;
    std::string nickname;
    std::int32_t hp = 0;
    std::uint32_t head = 0;
    bool isAI = false;
    std::int32_t divisionCsvId = 0;
    std::int32_t star = 0;
    DFloat actionMinTime; // written as a DFloatMedium
    DFloat actionMaxTime; // written as a DFloatMedium

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("playerId", playerId);
        archive.Value("nickname", nickname);
        archive.Value("hp", hp);
        archive.Value("head", head);
        archive.Value("isAI", isAI);
        archive.Value("divisionCsvId", divisionCsvId);
        archive.Value("star", star);
        archive.Value("actionMinTime", actionMinTime);
        archive.Value("actionMaxTime", actionMaxTime);
    }
};
