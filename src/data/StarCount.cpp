/*
 * Does star arithmetic in 64 bits and narrows the result to 32 only after clamping, so that no
 * count wraps on the way.
 */
#include "data/StarCount.h"

#include "data/config/CSV_b_division_temlate.h"

#include "engine/Debug.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr std::int64_t kMaxStars = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t StarCount::Total(std::int64_t total, const char* source)
{
    const std::int64_t clamped = std::clamp<std::int64_t>(total, 0, kMaxStars);
    // A changed value is logged: -5 becomes 0 and 3000000000 becomes 2147483647, while the two
    // limits themselves pass silently.
    if (clamped != total) {
        Engine::Debug::LogWarning(std::string(source) + ": a star count of " + std::to_string(total) +
                                  " is outside 0.." + std::to_string(kMaxStars) + ", taken as " +
                                  std::to_string(clamped));
    }
    return static_cast<std::int32_t>(clamped);
}

std::int32_t StarCount::InDivision(std::int32_t total, int divisionId)
{
    // Fewer stars than the row before ends at give a negative result, which is kept: 15 - 20 stays
    // -5.
    const std::int64_t inside =
        std::int64_t{total} - std::int64_t{CSV_b_division_temlate::GetLastTotalNeedStar(divisionId)};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(inside, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
