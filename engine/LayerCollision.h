#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// The project-wide table of which of the 32 scene layers ignore collisions
// with each other. It is symmetric: ignoring (a, b) ignores (b, a).
//
// The table starts from the project setting file, the resource
// "ProjectSettings/LayerCollision" (assets/ProjectSettings/LayerCollision.json),
// read on first use:
//
//     { "ignore": [[8, 9], [10, 10]] }
//
// lists the ignored pairs. Without the file nothing is ignored; a damaged
// file or a bad pair is logged and left out. Used from the main thread.
class LayerCollision {
public:
    static constexpr int kLayerCount = 32;
    static constexpr const char* kSettingsResource = "ProjectSettings/LayerCollision";

    // Layers outside 0..31 raise std::out_of_range.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Forgets changes made at run time and reads the setting file again.
    static void Reload();
};

} // namespace Engine
