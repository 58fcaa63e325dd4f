#pragma once

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#include <memory>
#include <string>

namespace AssetManage {

// Loads scenes and typed resources and releases unused ones; keeps no state.
class AM_Manager {
public:
    // Nothing to set up.
    static void Init() {}

    // The resource at the path if it is a T, otherwise none (none as well
    // when nothing is there). A T the store can load itself is loaded as
    // one; for a base such as Engine::Asset the resource is loaded as
    // whatever kind it is and then checked.
    template <class T>
    static std::shared_ptr<T> LoadAssetSync(const std::string& path)
    {
        if constexpr (requires(const std::filesystem::path& f, const std::string& p) { T::LoadFrom(f, p); })
            return Engine::Resources::Load<T>(path);
        else
            return std::dynamic_pointer_cast<T>(Engine::Resources::Load(path));
    }

    // The engine's asynchronous load of the scene of that name; none when the
    // scene is not in the build list.
    static std::shared_ptr<Engine::AsyncOperation>
    LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
    // Loads the scene of that name at once; false when it is not in the build list.
    static bool LoadSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

    // Unloads every loaded resource that nothing references any more.
    static void ReleaseMemory();
};

} // namespace AssetManage
