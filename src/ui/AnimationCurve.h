#pragma once

#include "engine/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// One key of a curve: at `time` the curve passes `value`, arriving with the
// slope `inTangent` and leaving with `outTangent`.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A curve through keys sorted by time, cubic Hermite between neighbours.
// Before the first key it holds the first value, after the last the last;
// a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The two-key curve (0, 0, in 0, out 1) and (1, 1, in 1, out 0), which
    // maps every input in [0, 1] to itself.
    static AnimationCurve Identity();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

// In template files a curve is a list of keys, each [time, value] or
// [time, value, inTangent, outTangent].
template <>
struct Engine::FieldTraits<AnimationCurve> {
    static AnimationCurve Read(const nlohmann::json& j, LoadContext& ctx);
};

// A curve that may be absent: null, or a list of keys as above.
template <>
struct Engine::FieldTraits<std::optional<AnimationCurve>> {
    static std::optional<AnimationCurve> Read(const nlohmann::json& j, LoadContext& ctx);
};
