#pragma once

#include "math/DVector2.h"

namespace Buffs {

// The scale rule of speed-limit and acceleration scales: a running value of
// exactly (1, 1) is replaced by the buff's value; any other running value
// takes the larger of the two per component.
inline DVector2 MaxUnlessNeutral(DVector2 current, DVector2 value)
{
    if (current == DVector2(1, 1))
        return value;
    return DVector2(DFloat::Max(current.x, value.x), DFloat::Max(current.y, value.y));
}

} // namespace Buffs
