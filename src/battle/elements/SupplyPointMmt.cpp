#include "battle/elements/SupplyPointMmt.h"

void SupplyPointMmt::Transfer(MementoArchive& archive)
{
    ElementMmt::Transfer(archive);
    archive.Value("misVaild", misVaild);
    archive.Value("remainingTime", remainingTime);
    // The archive carries lists of 32-bit numbers only; player ids are
    // 32-bit, so each travels as its bit pattern.
    std::vector<std::int32_t> ids;
    for (std::uint64_t player : players)
        ids.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(player)));
    archive.Value("players", ids);
    if (archive.IsReading()) {
        players.clear();
        for (std::int32_t player : ids)
            players.push_back(static_cast<std::uint32_t>(player));
    }
}
