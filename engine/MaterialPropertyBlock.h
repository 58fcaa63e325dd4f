#pragma once

#include "engine/Color.h"

#include <map>
#include <string>

namespace Engine {

// Named material values of one renderer ("_Outline", "_OutlineColor",
// "RepeatX", "RepeatY"): floats and colours by name. A value never set reads
// as the given fallback.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.contains(name); }
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    bool HasColor(const std::string& name) const { return colors_.contains(name); }
    bool IsEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear();

    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

} // namespace Engine
