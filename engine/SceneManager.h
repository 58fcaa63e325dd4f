#pragma once

#include "engine/AsyncOperation.h"
#include "engine/CallbackList.h"
#include "engine/Scene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// Only whole-scene replacement is used by the game.
enum class LoadSceneMode { Single };

// Scenes by build index and by name. The build list is the resource
// "BuildSettings" (assets/BuildSettings.json):
//   {"scenes": ["Scenes/Start", "Scenes/Main", "Scenes/Guide", ...],
//    "layers": {"8": "Player"}}
// A scene's name is the last segment of its path. A scene file is
// {"format": 1, "objects": [...]} (see ObjectLoader for the object form).
//
// Loading replaces the active scene: the new file is read and built first
// (a broken file leaves the current scene as it is), then every object of
// the old scene that is not kept (DontDestroyOnLoad) is destroyed, the
// unloaded event fires, the new scene becomes active, its objects wake and
// enable in file order, and the loaded event fires — before any Start.
// A synchronous load asked for inside a frame happens at the end of that
// frame; outside a frame (a test, start-up) at once.
class SceneManager {
public:
    struct BuildEntry {
        int buildIndex;
        std::string name;
        std::string path;
    };
    static const std::vector<BuildEntry>& BuildList();

    static Scene GetActiveScene();
    static int SceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);         // "" when out of range
    static int BuildIndexOf(const std::string& nameOrPath); // -1 when absent

    // False (with an error logged) when the scene is not in the build list.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // None (with an error logged) when the scene is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static CallbackList<const Scene&, LoadSceneMode>& SceneLoaded();
    static CallbackList<const Scene&>& SceneUnloaded();

    // Engine side.
    static int ActiveSceneHandle();
    static Scene SceneOfHandle(int handle);
    static void KeepAcrossLoads(GameObject* root);
    static void RunPendingLoads(); // end of frame
    static void Reset();           // forgets scenes, events and the build list
    static constexpr int kKeptSceneHandle = -1;

private:
    friend class SceneLoadOperation;
    static const BuildEntry* FindEntry(int buildIndex);
    static const BuildEntry* FindEntry(const std::string& nameOrPath);
    static bool Request(const BuildEntry* entry, const std::string& asked);
    static std::shared_ptr<AsyncOperation> RequestAsync(const BuildEntry* entry, const std::string& asked);
    static std::optional<nlohmann::json> ReadFile(const BuildEntry& entry);
    static bool Load(const BuildEntry& entry, const nlohmann::json& file);
};

} // namespace Engine
