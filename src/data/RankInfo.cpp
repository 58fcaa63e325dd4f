#include "data/RankInfo.h"

namespace {

// other - mine as a wrapping 32-bit signed subtraction.
int Difference(std::uint32_t mine, std::uint32_t other) { return static_cast<std::int32_t>(other - mine); }

} // namespace

int RankInfo::CompareTo(const RankInfo& other) const
{
    if (param != other.param)
        return Difference(param, other.param);
    return Difference(star, other.star);
}
