#pragma once

#include "engine/Asset.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

#include <memory>
#include <string>

// Loads resources by path below the resource root: paths without file
// extension, letter case ignored per segment, escapes refused. A thin layer
// over the engine's resource store; a missing resource is none.
class AssetManager {
public:
    // The resource of type T at the path (Engine::TextAsset for texts), or none.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return Engine::Resources::Load<T>(path);
    }

    // The resource at the path, of whatever kind it is, or none.
    static std::shared_ptr<Engine::Asset> Load(const std::string& path);
};
