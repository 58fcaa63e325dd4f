#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quorveldb/quorveldb.pb.h"

namespace QuorvelServer {

// One player's role and everything the server keeps about it, in memory.
// The account text is the guest's device identifier: it is never logged.
struct PlayerRecord {
    std::string account;
    std::uint32_t roleId = 0;
    std::int32_t aid = 0;
    std::int32_t sid = 0;
    std::uint64_t regTime = 0; // Unix seconds

    // The player's stored data as the gate server hands it out (name,
    // division, stars, icon, coins, skins, experience, level, tutorial flag,
    // unlocked skins); the seasons are computed when asked.
    quorveldb::PlayerData data;

    std::set<std::uint32_t> friends;
    // Role ids that asked to become friends, oldest first.
    std::vector<std::uint32_t> applications;

    // Play statistics.
    std::uint32_t gameTimes = 0;
    std::uint32_t maxBreak = 0, maxKill = 0, maxCrown = 0, maxScore = 0;
    std::uint32_t totalBreak = 0, totalKill = 0, totalCrown = 0;

    // The experience allowance: battles counted in the current period.
    std::int64_t expPeriodStart = 0; // Unix seconds
    std::uint32_t expCount = 0;

    // Seasons whose awards were drawn.
    std::set<std::uint32_t> bestDrawn;
    std::set<std::uint32_t> normalDrawn;
};

// Every role, by account and by role id.
class AccountStore {
public:
    PlayerRecord* FindByAccount(const std::string& account);
    PlayerRecord* FindByRole(std::uint32_t roleId);
    // A new role for the account, with the authored tables' first skins,
    // division 1 and the configured tutorial flag and coins.
    PlayerRecord& Create(const std::string& account, const std::string& name, std::int32_t aid, std::int32_t sid,
                         bool guideEnd, std::uint32_t coins);
    const std::map<std::uint32_t, PlayerRecord>& All() const { return roles_; }

    // Recomputes the unlocked skins from the skin table's conditions
    // (skins never lock again).
    static void RefreshUnlocks(PlayerRecord& player);

private:
    std::map<std::uint32_t, PlayerRecord> roles_;
    std::map<std::string, std::uint32_t> byAccount_;
    std::uint32_t nextRoleId_ = 10001;
};

} // namespace QuorvelServer
