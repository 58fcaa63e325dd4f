#pragma once

#include "data/config/SkinEffect.h"
#include "math/DFloat.h"

#include <array>
#include <vector>

class StateTrace;

// The skin effects of one player, summed per effect type in per mille.
// Effect type t (1 to 13) is entry t - 1; other types are ignored.
class ExteriorEffectManager {
public:
    static constexpr int EffectTypeCount = 13;

    void AddEffect(const std::vector<SkinEffect>& effects);
    void AddEffect(int type, DFloat value);
    void RemoveEffect(int type, DFloat value);
    void Clear();
    // The per-mille sum; 0 for a type outside 1 to 13.
    DFloat GetValue(int type) const;
    // The sum as a fraction: GetValue / 1000.
    DFloat GetRealValue(int type) const;

    void AddToTrace(StateTrace& trace) const;

    std::array<DFloat, EffectTypeCount> effectList{};
};
