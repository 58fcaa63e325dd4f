/*
 * Reads and clears named floats and colours, kept in separate maps, so one name can hold a value
 * of each kind.
 */
#include "engine/MaterialPropertyBlock.h"

namespace Engine {

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const
{
    // Uses find because operator[] would insert the missing name.
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : fallback;
}

Color MaterialPropertyBlock::GetColor(const std::string& name, Color fallback) const
{
    auto it = colors_.find(name);
    return it != colors_.end() ? it->second : fallback;
}

void MaterialPropertyBlock::Clear()
{
    floats_.clear();
    colors_.clear();
}

} // namespace Engine
