#pragma once

#include "battle/snapshot/DFloatMedium.h"
#include "math/DVector2.h"

// Carries one DVector2 through a snapshot as the raw values of x and y.
class DVector2Medium {
public:
    DFloatMedium x;
    DFloatMedium y;

    DVector2Medium() = default;
    DVector2Medium(const DVector2& value) : x(value.x), y(value.y) {}

    DVector2 ToDVector2() const { return DVector2(x.ToDFloat(), y.ToDFloat()); }
    operator DVector2() const { return ToDVector2(); }

    bool operator==(const DVector2Medium&) const = default;
};
