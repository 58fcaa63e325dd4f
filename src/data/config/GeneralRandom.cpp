/*
 * Draws integers from a replaceable source or, when none is set, from a private generator.
 */
#include "data/config/GeneralRandom.h"

#include <random>

namespace {

GeneralRandom::Source& CurrentSource()
{
    static GeneralRandom::Source source;
    return source;
}

int DefaultRange(int min, int max)
{
    static std::mt19937 engine{std::random_device{}()};
    // The distribution includes both ends, hence max - 1: the range 0 to 3 yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

} // namespace

int GeneralRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    const Source& source = CurrentSource();
    return source ? source(min, max) : DefaultRange(min, max);
}

void GeneralRandom::SetSource(Source source) { CurrentSource() = std::move(source); }
