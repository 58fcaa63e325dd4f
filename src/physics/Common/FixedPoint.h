#pragma once

#include <cstdint>

#include "math/DFloat.h"
#include "math/DVector2.h"

namespace KestrowPhysics {

// A DFloat from its raw value (the value times 65536).
constexpr DFloat RawDFloat(std::int64_t raw) { return DFloat::FromRaw(raw); }

constexpr DVector2 RawDVector2(std::int64_t x, std::int64_t y)
{
    return DVector2(DFloat::FromRaw(x), DFloat::FromRaw(y));
}

} // namespace KestrowPhysics
