#pragma once

#include <cstdint>
#include <string>

// A bot named by the server's ready notice.
struct AIReal {
    std::uint32_t playerId = 0;
    std::string nickname;
    std::uint32_t head = 0;
    std::uint32_t characterId = 0;
    std::uint32_t balloonId = 0;
    std::uint32_t flyId = 0;
    std::uint32_t dashId = 0;
    std::int32_t divisionCsvId = 0;
    std::int32_t star = 0;
};
