#pragma once

#include <cstdint>

// The tutorial-finished flag and the play statistics shown in a profile.
class PlayerStatisticsData {
public:
    bool FinishGreenerGuide = false;
    std::uint32_t TotalPlayCount = 0;
    std::uint32_t TotalBreakCount = 0;
    std::uint32_t TotalBeatCount = 0;
    std::uint32_t TotalStarCount = 0;
    std::uint32_t MaxBreakCount = 0;
    std::uint32_t MaxBeatCount = 0;
    std::uint32_t MaxStarCount = 0;
    std::uint32_t PurchasedExteriorCount = 0;
};
