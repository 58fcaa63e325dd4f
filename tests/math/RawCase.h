#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "math/DFloat.h"

// A named DFloat result and the raw value it must have.
struct RawCase {
    const char* name;
    DFloat actual;
    int64_t expected;
};

inline void ExpectRaw(const std::vector<RawCase>& cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.GetRaw(), c.expected) << c.name;
    }
}

inline DFloat Raw(int64_t raw) { return DFloat::FromRaw(raw); }
