#pragma once

#include <cstdint>
#include <string>

class EnterMessage;

// What a player is made from: its entry into the room, or a bot's profile.
// The least form that the players of this stage need; the skins, the bot
// timings and the crown settings join it with the characters.
struct PlayerPrepareInfo {
    std::int32_t teamId = -1;
    std::uint32_t playerId = 0;
    std::string nickname;
    std::int32_t hp = 3;
    std::uint32_t head = 0;
    bool isAI = false;
    std::int32_t divisionCsvId = 0;
    std::int32_t star = 0;

    // A human player's info from its entry: hp 3, not a bot.
    static PlayerPrepareInfo CreateData(const EnterMessage& message);
};
