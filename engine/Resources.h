#pragma once

#include "engine/Asset.h"
#include "engine/ResourceRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Engine {

// The resource store: files below one root folder (assets/), named by
// '/'-separated paths relative to that root. The game names resources without
// their file extension ("Configs/Csv/B_csv/b_room_template" finds
// ".../b_room_template.csv"); each path segment is matched regardless of
// letter case, since the game's paths and the files differ in case. A path
// that could leave the root (absolute, "..", ".", empty segments, backslashes)
// is refused and logged. A missing resource is simply none.
class Resources {
public:
    // Default root: the environment variable QUORVEL_ASSETS_DIR when set,
    // else the assets folder the build was configured with. Changing the
    // root forgets every cached asset.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a resource path names, or none (refused or missing).
    // When several files share the name with different extensions, an exact
    // match of the whole name wins, then the first in name order.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);

    // The whole file as text, or none.
    static std::optional<std::string> LoadText(const std::string& path);

    // Whether a path is acceptable at all (no escape from the root).
    static bool IsSafePath(const std::string& path);

    // A typed resource, or none when nothing is there or it is not a T
    // (T provides `static std::shared_ptr<T> LoadFrom(file, path)`). Loaded
    // assets are cached until UnloadUnusedAssets finds them unused.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(
            LoadCached(path, typeid(T), [](const std::filesystem::path& f, const std::string& p) {
                return std::static_pointer_cast<Asset>(T::LoadFrom(f, p));
            }));
    }
    // A resource of whatever kind the file is: the kinds registered with
    // RegisterKind are tried in order (templates, then text by default).
    static std::shared_ptr<Asset> Load(const std::string& path);

    // The same loads, completing on the next frame.
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path)
    {
        return MakeRequest(path, [path] { return std::static_pointer_cast<Asset>(Load<T>(path)); });
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // Registers an asset kind for untyped loads, tried before the kinds
    // registered earlier.
    template <typename T>
    static void RegisterKind()
    {
        RegisterKindLoader([](const std::string& path) { return std::static_pointer_cast<Asset>(Load<T>(path)); });
    }

    // Drops cached assets that nothing outside the cache holds.
    static void UnloadUnusedAssets();
    static std::size_t CachedCount();

private:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path&, const std::string&)>;
    static std::shared_ptr<Asset> LoadCached(const std::string& path, std::type_index type, const Loader& loader);
    static std::shared_ptr<ResourceRequest> MakeRequest(const std::string& path,
                                                        std::function<std::shared_ptr<Asset>()> load);
    static void RegisterKindLoader(std::function<std::shared_ptr<Asset>(const std::string&)> loader);
};

} // namespace Engine
