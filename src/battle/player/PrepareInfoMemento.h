#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A player's entry description in a battle snapshot: who it is and a bot's
// decision timing; our writer adds team, bot kind, skins and target rate.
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
    // Our writer's extension: team, bot kind, skins and a bot's target rate.
    std::optional<std::int32_t> teamId;
    std::optional<std::int32_t> aiType;
    std::optional<std::vector<std::int32_t>> skinList;
    std::optional<std::int32_t> targetPlayerRate;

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
        archive.Extension("teamId", teamId);
        archive.Extension("aiType", aiType);
        archive.Extension("skinList", skinList);
        archive.Extension("targetPlayerRate", targetPlayerRate);
    }
};
