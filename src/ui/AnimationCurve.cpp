/*
 * Builds sorted keyframe curves, evaluates them and reads them from JSON. Evaluate relies on the
 * constructor's sort, since it finds the neighbouring keys by binary search. The optional reader
 * only adds the null case and leaves the rest to the plain reader.
 */
#include "ui/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys))
{
    // Stable, so keys with equal times keep their given order: between other keys, the curve nears
    // the first one's value and jumps to the last one's at that time.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Identity()
{
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0.0f;
    // The negated form also catches a NaN time, which then never reaches the search.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (!(time < keys_.back().time))
        return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0.0f)
        return k1.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time, so they are scaled by span. Keys (0, 0) and (2, 10) with zero
    // tangents give s = 0.25 at time 0.5 and the value 0.15625 * 10 = 1.5625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

AnimationCurve Engine::FieldTraits<AnimationCurve>::Read(const nlohmann::json& j, LoadContext&)
{
    if (!j.is_array())
        detail::Expected("a list of curve keys", j);
    std::vector<Keyframe> keys;
    for (const auto& key : j) {
        std::vector<float> v = detail::Numbers(key, 2, 4, "[time, value] or [time, value, inTangent, outTangent]");
        if (v.size() == 3)
            detail::Expected("[time, value] or [time, value, inTangent, outTangent]", key);
        keys.push_back({v[0], v[1], v.size() > 2 ? v[2] : 0.0f, v.size() > 3 ? v[3] : 0.0f});
    }
    return AnimationCurve(std::move(keys));
}

std::optional<AnimationCurve> Engine::FieldTraits<std::optional<AnimationCurve>>::Read(const nlohmann::json& j,
                                                                                       LoadContext& ctx)
{
    // An empty list is not null: it gives a curve that is present and 0 everywhere.
    if (j.is_null())
        return std::nullopt;
    return FieldTraits<AnimationCurve>::Read(j, ctx);
}
