#pragma once

#include <cstdint>
#include <vector>

#include "AccountStore.h"
#include "BattleRoom.h"
#include "gateproto/gateproto.pb.h"

namespace QuorvelServer {

// What one battle gives one player, computed from the authored tables.
struct PlayerReward {
    std::uint32_t roleId = 0;
    std::uint32_t newDivision = 0; // division row id after the battle
    std::int32_t starChange = 0;   // may be negative
    std::uint32_t addExp = 0;
    std::uint32_t addCoin = 0;
    std::uint32_t level = 0;    // level after the battle
    std::uint32_t expCount = 0; // battles counted in the experience period
    std::uint32_t nextRefreshSeconds = 0;
};

// Stars by the division table (the team columns in team rooms, nothing in
// practice rooms; never below 0 stars in all), coins by the room's coin row
// (rank place plus burst and crown bonuses, raised by the level's coin
// bonus), experience by the room's base and capped bonuses (doubled for the
// first "AddDoubleExpCount" battles of an "ExpRefreshTime" period, none after
// "AddExpCount" battles).
PlayerReward ComputeReward(const RoomSettings& room, const gateproto::GameResult& result, const PlayerRecord& player,
                           std::int64_t nowSeconds);

// Applies a reward and the battle's counters to the player's record.
void ApplyReward(PlayerRecord& player, const PlayerReward& reward, const gateproto::GameResult& result,
                 std::int64_t nowSeconds);

// The highest level whose cumulative experience the total reaches (1 at least).
std::uint32_t LevelForExperience(std::uint32_t experience);

} // namespace QuorvelServer
