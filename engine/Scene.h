#pragma once

#include <string>

namespace Engine {

// A loaded scene, or the pseudo-scene that holds the objects kept across
// scene changes (build index -1, name "DontDestroyOnLoad").
struct Scene {
    int handle = 0; // 0: no scene
    int buildIndex = -1;
    std::string name;
    std::string path; // resource path of the scene file

    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& other) const { return handle == other.handle; }
};

} // namespace Engine
