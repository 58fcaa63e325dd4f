#pragma once

#include "shell/assets/TextAsset.h"

#include <optional>
#include <string>

// Loads resources by path below the resource root (paths without file
// extension, letter case ignored per segment, escapes refused). Keeps no
// state and caches nothing; a missing resource is none.
class AssetManager {
public:
    // The resource of type T at the path, or none.
    template <class T>
    static std::optional<T> Load(const std::string& path);
};

template <>
std::optional<TextAsset> AssetManager::Load<TextAsset>(const std::string& path);
