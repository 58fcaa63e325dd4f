#pragma once

#include "math/DFloat.h"

#include <cstdint>

// Carries one DFloat through a snapshot as its raw value (the number x 65536).
class DFloatMedium {
public:
    std::int64_t rawValue = 0;

    DFloatMedium() = default;
    explicit DFloatMedium(std::int64_t raw) : rawValue(raw) {}
    DFloatMedium(DFloat value) : rawValue(value.GetRaw()) {}

    DFloat ToDFloat() const { return DFloat::FromRaw(rawValue); }
    operator DFloat() const { return ToDFloat(); }

    bool operator==(const DFloatMedium&) const = default;
};
