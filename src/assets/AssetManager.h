#pragma once

#include "engine/Asset.h"
#include "engine/ResourceRequest.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

#include <memory>
#include <string>
#include <typeindex>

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

    // The resource of the given kind at the path, or none. The kinds are the
    // engine's loadable assets (text, template, atlas, audio clip, animator
    // controller); another type gives none.
    static std::shared_ptr<Engine::Asset> Load(const std::string& path, std::type_index type);

    // The same three loads as requests that complete on the next frame.
    template <class T>
    static std::shared_ptr<Engine::ResourceRequest> LoadAsync(const std::string& path)
    {
        return Engine::Resources::LoadAsync<T>(path);
    }
    static std::shared_ptr<Engine::ResourceRequest> LoadAsync(const std::string& path);
    static std::shared_ptr<Engine::ResourceRequest> LoadAsync(const std::string& path, std::type_index type);
};
