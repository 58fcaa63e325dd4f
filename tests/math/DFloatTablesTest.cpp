// The lookup tables are constants of the source; each is recomputed here
// from its rule in long double and compared entry by entry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/DFloat.h"

namespace {

int64_t Nearest(long double v) { return static_cast<int64_t>(std::llround(v)); }

TEST(DFloatTablesTest, QuarterSinesFollowTheirRule)
{
    ASSERT_EQ(DFloat::_quarterSines.size(), 361u);
    for (size_t k = 0; k < DFloat::_quarterSines.size(); ++k) {
        const long double radians = static_cast<long double>(k) / 4.0L * M_PIl / 180.0L;
        EXPECT_EQ(DFloat::_quarterSines[k].GetRaw(), Nearest(std::sin(radians) * 65536.0L)) << k;
    }
}

TEST(DFloatTablesTest, CordicAnglesFollowTheirRule)
{
    ASSERT_EQ(DFloat::_cordicAngles.size(), 24u);
    for (size_t k = 0; k < DFloat::_cordicAngles.size(); ++k) {
        const long double degrees = std::atan(std::ldexp(1.0L, -static_cast<int>(k))) * 180.0L / M_PIl;
        EXPECT_EQ(DFloat::_cordicAngles[k].GetRaw(), Nearest(degrees * 65536.0L)) << k;
    }
}

TEST(DFloatTablesTest, CordicGainsFollowTheirRule)
{
    ASSERT_EQ(DFloat::_cordicGains.size(), 24u);
    long double product = 1.0L;
    for (size_t k = 0; k < DFloat::_cordicGains.size(); ++k) {
        product /= std::sqrt(1.0L + std::ldexp(1.0L, -2 * static_cast<int>(k)));
        EXPECT_EQ(DFloat::_cordicGains[k].GetRaw(), Nearest(65536.0L * product)) << k;
    }
}

TEST(DFloatTablesTest, InverseFactorialsFollowTheirRule)
{
    ASSERT_EQ(DFloat::_invFacts.size(), 14u);
    long double factorial = 1.0L;
    for (size_t k = 0; k < DFloat::_invFacts.size(); ++k) {
        if (k > 0) {
            factorial *= static_cast<long double>(k);
        }
        EXPECT_EQ(DFloat::_invFacts[k], Nearest(4294967296.0L / factorial)) << k;
    }
}

TEST(DFloatTablesTest, TellingRows)
{
    struct Row {
        const char* table;
        int64_t actual;
        int64_t expected;
    };
    const std::vector<Row> rows = {
        {"sine 0", DFloat::_quarterSines[0].GetRaw(), 0},
        {"sine 1", DFloat::_quarterSines[1].GetRaw(), 286},
        {"sine 2", DFloat::_quarterSines[2].GetRaw(), 572},
        {"sine 120", DFloat::_quarterSines[120].GetRaw(), 32768},
        {"sine 180", DFloat::_quarterSines[180].GetRaw(), 46341},
        {"sine 240", DFloat::_quarterSines[240].GetRaw(), 56756},
        {"sine 359", DFloat::_quarterSines[359].GetRaw(), 65535},
        {"sine 360", DFloat::_quarterSines[360].GetRaw(), 65536},
        {"angle 0", DFloat::_cordicAngles[0].GetRaw(), 2949120},
        {"angle 1", DFloat::_cordicAngles[1].GetRaw(), 1740967},
        {"angle 2", DFloat::_cordicAngles[2].GetRaw(), 919879},
        {"angle 17", DFloat::_cordicAngles[17].GetRaw(), 29},
        {"angle 22", DFloat::_cordicAngles[22].GetRaw(), 1},
        {"angle 23", DFloat::_cordicAngles[23].GetRaw(), 0},
        {"gain 0", DFloat::_cordicGains[0].GetRaw(), 46341},
        {"gain 1", DFloat::_cordicGains[1].GetRaw(), 41449},
        {"gain 2", DFloat::_cordicGains[2].GetRaw(), 40211},
        {"gain 7", DFloat::_cordicGains[7].GetRaw(), 39797},
        {"gain 23", DFloat::_cordicGains[23].GetRaw(), 39797},
        {"invfact 0", DFloat::_invFacts[0], 4294967296},
        {"invfact 1", DFloat::_invFacts[1], 4294967296},
        {"invfact 2", DFloat::_invFacts[2], 2147483648},
        {"invfact 3", DFloat::_invFacts[3], 715827883},
        {"invfact 10", DFloat::_invFacts[10], 1184},
        {"invfact 13", DFloat::_invFacts[13], 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.actual, r.expected) << r.table;
    }
}

} // namespace
