/*
 * Replaces the active scene with one from the build list. A synchronous request made outside
 * frames and callbacks loads at once; otherwise it joins a pending queue. An asynchronous request
 * reads its file in Step and joins the same queue once activation is allowed. RunPendingLoads
 * empties that queue, and both routes end in Load, which builds the new objects before it destroys
 * the old ones. State is held in one SceneState reached through S(), which Reset replaces as a
 * whole.
 */
#include "engine/SceneManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/LoadContext.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

#include <deque>
#include <map>

namespace Engine {

// The asynchronous form: reads and parses the file on the first frame after
// the request (progress 0.9), then asks for activation at the end of a frame
// once activation is allowed.
class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(SceneManager::BuildEntry entry) : entry_(std::move(entry)) {}
    void Complete() { MarkDone(); }
    void Fail() { MarkFailed(); }
    const SceneManager::BuildEntry& Entry() const { return entry_; }
    const nlohmann::json& File() const { return file_; }

protected:
    void Step() override;

private:
    SceneManager::BuildEntry entry_;
    nlohmann::json file_;
    // 0: file not read yet; 1: file held, waiting for permission to activate; 2: handed to the
    // pending queue, so later steps do nothing.
    int stage_ = 0;
};

namespace {

// The entry is a copy, so a waiting load does not depend on the cached build list.
struct PendingLoad {
    SceneManager::BuildEntry entry;
    std::shared_ptr<SceneLoadOperation> operation; // none for a synchronous load
};

constexpr int kUntitledHandle = 1;

struct SceneState {
    // Empty until first use, which tells a list not yet read from one that was read and has no
    // scenes.
    std::optional<std::vector<SceneManager::BuildEntry>> buildList;
    // The untitled scene exists from the outset, so there is a valid active scene before any load.
    std::map<int, Scene> scenes{{kUntitledHandle, Scene{kUntitledHandle, -1, "", ""}}};
    int active = kUntitledHandle;
    int lastHandle = kUntitledHandle;
    std::deque<PendingLoad> pending;
    CallbackList<const Scene&, LoadSceneMode> loaded{"sceneLoaded"};
    CallbackList<const Scene&> unloaded{"sceneUnloaded"};
};

SceneState& S()
{
    // Built on first call, so it does not depend on the order in which other static objects are
    // initialised.
    static SceneState state;
    return state;
}

std::vector<SceneManager::BuildEntry> ReadBuildList()
{
    std::vector<SceneManager::BuildEntry> list;
    auto text = Resources::LoadText("BuildSettings");
    if (!text) {
        Debug::LogWarning("SceneManager: no BuildSettings resource; the build list is empty");
        return list;
    }
    try {
        nlohmann::json root = nlohmann::json::parse(*text);
        for (const auto& path : root.at("scenes")) {
            std::string p = path.get<std::string>();
            // The name is what follows the last slash: "Levels/Intro" gives "Intro", and a path
            // without a slash is used whole. The build index is the position in the list, starting
            // at 0.
            std::string name = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
            list.push_back({static_cast<int>(list.size()), name, p});
        }
        if (root.contains("layers")) {
            // Layer keys are numbers written as strings. A key that stoi cannot read throws, and
            // the handler below then empties the scene list as well.
            for (const auto& [index, name] : root["layers"].items())
                LayerMask::SetLayerName(std::stoi(index), name.get<std::string>());
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SceneManager: BuildSettings is broken: ") + e.what());
        list.clear();
    }
    return list;
}

} // namespace

void SceneLoadOperation::Step()
{
    if (stage_ == 0) {
        auto file = SceneManager::ReadFile(entry_);
        if (!file) {
            Fail();
            return;
        }
        file_ = std::move(*file);
        SetProgress(0.9f);
        stage_ = 1;
    } else if (stage_ == 1 && AllowSceneActivation()) {
        stage_ = 2;
        // The operation is not done yet: RunPendingLoads calls Complete or Fail on it after Load.
        // The shared pointer keeps it alive in the queue even if the caller drops its own.
        S().pending.push_back({entry_, std::static_pointer_cast<SceneLoadOperation>(shared_from_this())});
    }
}

const std::vector<SceneManager::BuildEntry>& SceneManager::BuildList()
{
    // An empty result is cached too, so a missing or broken BuildSettings is reported once and not
    // read again until Reset.
    if (!S().buildList)
        S().buildList = ReadBuildList();
    return *S().buildList;
}

const SceneManager::BuildEntry* SceneManager::FindEntry(int buildIndex)
{
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size()))
        return nullptr;
    // Points into the cached list, so it must not be kept across Reset.
    return &list[static_cast<std::size_t>(buildIndex)];
}

const SceneManager::BuildEntry* SceneManager::FindEntry(const std::string& nameOrPath)
{
    // The first match wins. With "A/Menu" and "B/Menu" in the list, "Menu" finds the first; the
    // second needs its full path.
    for (const BuildEntry& e : BuildList()) {
        if (e.name == nameOrPath || e.path == nameOrPath)
            return &e;
    }
    return nullptr;
}

Scene SceneManager::GetActiveScene() { return SceneOfHandle(S().active); }
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::string SceneManager::SceneNameAt(int buildIndex)
{
    const BuildEntry* e = FindEntry(buildIndex);
    return e != nullptr ? e->name : std::string();
}

int SceneManager::BuildIndexOf(const std::string& nameOrPath)
{
    const BuildEntry* e = FindEntry(nameOrPath);
    return e != nullptr ? e->buildIndex : -1;
}

int SceneManager::ActiveSceneHandle() { return S().active; }

Scene SceneManager::SceneOfHandle(int handle)
{
    auto it = S().scenes.find(handle);
    // An unknown handle gives a default Scene, whose handle 0 makes IsValid false.
    return it != S().scenes.end() ? it->second : Scene{};
}

CallbackList<const Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loaded; }
CallbackList<const Scene&>& SceneManager::SceneUnloaded() { return S().unloaded; }

void SceneManager::KeepAcrossLoads(GameObject* root)
{
    // The entry is made on the first call and left alone by later ones. Load destroys only the
    // roots that carry the old scene's handle, so roots moved here survive it.
    S().scenes.try_emplace(kKeptSceneHandle, Scene{kKeptSceneHandle, -1, "DontDestroyOnLoad", ""});
    Runtime::SetScene(root, kKeptSceneHandle);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode)
{
    return Request(FindEntry(buildIndex), "build index " + std::to_string(buildIndex));
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode)
{
    return Request(FindEntry(name), "\"" + name + "\"");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode)
{
    return RequestAsync(FindEntry(buildIndex), "build index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode)
{
    return RequestAsync(FindEntry(name), "\"" + name + "\"");
}

bool SceneManager::Request(const BuildEntry* entry, const std::string& asked)
{
    if (entry == nullptr) {
        Debug::LogError("LoadScene: scene " + asked + " is not in the build list");
        return false;
    }
    // Loading now would free objects whose hooks or frame passes are still running. True here
    // means only that the load is queued; a missing or broken file is logged later, when
    // RunPendingLoads reads it.
    if (Runtime::InFrame() || Runtime::InCallback()) {
        S().pending.push_back({*entry, nullptr});
        return true;
    }
    auto file = ReadFile(*entry);
    return file && Load(*entry, *file);
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(const BuildEntry* entry, const std::string& asked)
{
    if (entry == nullptr) {
        Debug::LogError("LoadSceneAsync: scene " + asked + " is not in the build list");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(*entry);
    AsyncOperation::Enqueue(operation);
    return operation;
}

std::optional<nlohmann::json> SceneManager::ReadFile(const BuildEntry& entry)
{
    auto text = Resources::LoadText(entry.path);
    if (!text) {
        Debug::LogError("LoadScene: scene file \"" + entry.path + "\" is missing");
        return std::nullopt;
    }
    try {
        nlohmann::json file = ObjectLoader::Parse(*text, entry.path);
        // Checked here so that Load can index "objects" without testing for it. The throw lands in
        // the handler below and becomes a logged error and an empty result.
        if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array())
            throw LoadError(entry.path + ": a scene file needs an \"objects\" list");
        ObjectLoader::CheckFile(file, "objects", entry.path);
        return file;
    } catch (const LoadError& e) {
        Debug::LogError(std::string("LoadScene: ") + e.what());
        return std::nullopt;
    }
}

bool SceneManager::Load(const BuildEntry& entry, const nlohmann::json& file)
{
    SceneState& s = S();
    // The number is committed only after the build succeeds, so a failed load uses up no handle.
    // The first load turns lastHandle 1 into handle 2.
    int handle = s.lastHandle + 1;
    ObjectLoader::Built built;
    try {
        // Building comes before any destruction, so a file that fails here leaves the current
        // scene as it was.
        built = ObjectLoader::Build(file["objects"], entry.path, handle);
    } catch (const LoadError& e) {
        Debug::LogError(std::string("LoadScene: ") + e.what());
        return false;
    }
    s.lastHandle = handle;

    Scene old = GetActiveScene();
    // Hooks of the old objects may make new ones in the old scene: repeat.
    for (int round = 0; round < 8; ++round) {
        std::vector<GameObject*> doomed = Runtime::RootsOfScene(old.handle);
        if (doomed.empty())
            break;
        Runtime::DestroyNow(doomed);
    }
    s.scenes.erase(old.handle);
    Scene scene{handle, entry.buildIndex, entry.name, entry.path};
    s.scenes[handle] = scene;
    s.active = handle;
    {
        // The scope makes InCallback true, so a LoadScene call from a listener is queued and does
        // not start a load inside this one. `old` is a copy and stays usable although its map
        // entry is gone.
        Runtime::CallbackScope scope;
        s.unloaded.Invoke(old);
    }
    // The new objects are activated only once the old ones are gone and the new scene is the
    // active one.
    ObjectLoader::Activate(built);
    {
        Runtime::CallbackScope scope;
        s.loaded.Invoke(scene, LoadSceneMode::Single);
    }
    return true;
}

void SceneManager::RunPendingLoads()
{
    // Loads asked for by these loads' own events wait for the next frame.
    for (std::size_t count = S().pending.size(); count > 0 && !S().pending.empty(); --count) {
        // Taken out of the queue before loading, because events during Load may add to it. With
        // two loads waiting, count is 2, and a third added meanwhile stays for the next call.
        PendingLoad next = std::move(S().pending.front());
        S().pending.pop_front();
        if (next.operation) {
            if (Load(next.entry, next.operation->File()))
                next.operation->Complete();
            else
                next.operation->Fail();
        } else if (auto file = ReadFile(next.entry)) {
            Load(next.entry, *file);
        }
    }
}

void SceneManager::Reset()
{
    // Drops listeners, waiting loads and the cached build list, and numbering starts again at the
    // untitled scene. Objects are not touched here; Runtime::Reset destroys those.
    S() = SceneState{};
    // Layer names come from BuildSettings and are set again when the build list is next read.
    LayerMask::ResetNames();
}

} // namespace Engine
