#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

// Names of the 32 object layers. The engine names 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the build
// settings file may name the others ("layers": {"8": "Player", ...}).
class LayerMask {
public:
    static std::string LayerToName(int layer);       // "" when unnamed or out of range
    static int NameToLayer(const std::string& name); // -1 when unknown
    static std::uint32_t GetMask(std::initializer_list<std::string> names);
    static void SetLayerName(int layer, const std::string& name);
    static void ResetNames(); // the engine's defaults only
};

} // namespace Engine
