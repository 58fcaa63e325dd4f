#pragma once

#include <cstdint>

// Star counts as the division table reads them: a player's stars in all are a
// count from 0 in the table's 32-bit integers. A count from the server outside
// that range is clamped into it, with a log line, never wrapped.
class StarCount {
public:
    StarCount() = delete;

    // total clamped into 0 .. INT32_MAX; source names the message in the log
    // line written when it had to be clamped.
    static std::int32_t Total(std::int64_t total, const char* source);
    // The stars of total inside the division row divisionId: total minus the
    // stars at which the row before it ends (saturated to 32 bits).
    static std::int32_t InDivision(std::int32_t total, int divisionId);
};
