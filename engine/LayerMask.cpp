/*
 * Maps layer numbers to names and back through one shared array of 32 strings, filled with the
 * defaults on first use. Lookups by name scan upwards, so when two layers share a name the lower
 * number wins, and a renamed layer is no longer found under its old name.
 */
#include "engine/LayerMask.h"

#include "engine/Debug.h"

#include <array>

namespace Engine {
namespace {
std::array<std::string, 32> Defaults()
{
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

std::array<std::string, 32>& Names()
{
    static std::array<std::string, 32> names = Defaults();
    return names;
}
} // namespace

std::string LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::NameToLayer(const std::string& name)
{
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < 32; ++i) {
        if (Names()[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return -1;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string> names)
{
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = NameToLayer(name);
        // Unknown names add no bit. With the default names, "Default" and "UI" give 1 + 32 = 33.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name)
{
    if (layer < 0 || layer > 31) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = name;
}

void LayerMask::ResetNames() { Names() = Defaults(); }

} // namespace Engine
