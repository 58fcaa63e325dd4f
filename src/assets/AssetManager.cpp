/*
 * Loads resources by path, either as whatever lies there or as a kind named at run time by a
 * type_index. The run-time kind is looked up in a table that binds each known type to its own
 * typed engine load. The asynchronous form with a type wraps that same lookup in a request and
 * puts it in the engine's queue.
 */
#include "assets/AssetManager.h"

#include "engine/AnimatorController.h"
#include "engine/Atlas.h"
#include "engine/AudioClip.h"
#include "engine/Template.h"

#include <functional>
#include <map>

namespace {

using KindLoader = std::function<std::shared_ptr<Engine::Asset>(const std::string&)>;

template <class T>
std::pair<const std::type_index, KindLoader> Kind()
{
    return {std::type_index(typeid(T)), [](const std::string& path) {
                return std::static_pointer_cast<Engine::Asset>(Engine::Resources::Load<T>(path));
            }};
}

const KindLoader* LoaderOf(std::type_index type)
{
    // Built on the first call and then kept, so the pointer handed out stays good between calls. A
    // further loadable kind needs an entry here.
    static const std::map<std::type_index, KindLoader> kinds{Kind<Engine::TextAsset>(), Kind<Engine::Template>(),
                                                             Kind<Engine::Atlas>(), Kind<Engine::AudioClip>(),
                                                             Kind<Engine::AnimatorController>()};
    auto it = kinds.find(type);
    return it != kinds.end() ? &it->second : nullptr;
}

} // namespace

std::shared_ptr<Engine::Asset> AssetManager::Load(const std::string& path) { return Engine::Resources::Load(path); }

std::shared_ptr<Engine::Asset> AssetManager::Load(const std::string& path, std::type_index type)
{
    // The base type has no entry in the table; without this case asking for it would give none.
    if (type == std::type_index(typeid(Engine::Asset)))
        return Load(path);
    const KindLoader* loader = LoaderOf(type);
    return loader != nullptr ? (*loader)(path) : nullptr;
}

std::shared_ptr<Engine::ResourceRequest> AssetManager::LoadAsync(const std::string& path)
{
    return Engine::Resources::LoadAsync(path);
}

std::shared_ptr<Engine::ResourceRequest> AssetManager::LoadAsync(const std::string& path, std::type_index type)
{
    // Path and type are captured by value, because the load can run after this call has returned.
    auto request = std::make_shared<Engine::ResourceRequest>(path, [path, type] { return Load(path, type); });
    Engine::AsyncOperation::Enqueue(request);
    return request;
}
