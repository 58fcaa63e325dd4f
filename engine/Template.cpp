/*
 * Turns JSON files into templates, and templates into live object trees. Loading builds the tree
 * once to check it but keeps only the JSON, from which each Instantiate builds a fresh copy. Load
 * errors are caught and logged in both places, while the field reader throws, so that the object
 * holding the field fails too.
 */
#include "engine/Template.h"

#include "engine/Debug.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {

std::shared_ptr<Template> Template::LoadFrom(const std::filesystem::path& file, const std::string& path)
{
    if (file.extension() != ".json")
        return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // A template whose fields name itself (directly or through others) would
    // load forever: refuse the loop.
    static thread_local std::vector<std::filesystem::path> loading;
    if (std::find(loading.begin(), loading.end(), file) != loading.end()) {
        Debug::LogError("template load failed: " + path + " refers to itself");
        return nullptr;
    }
    // Pushed before the trial build, because that build reads the template fields that can lead
    // back here.
    loading.push_back(file);
    // Removes the entry on every way out, exceptions included. It is declared after the loop check
    // so that a refused load does not remove the outer load's entry.
    struct Pop {
        ~Pop() { loading.pop_back(); }
    } pop;
    try {
        nlohmann::json root = ObjectLoader::Parse(text.str(), path);
        if (!root.is_object() || !root.contains("object"))
            return nullptr; // some other JSON resource
        ObjectLoader::CheckFile(root, "object", path);
        // Has to come before the next line, which moves the object out of the parsed JSON.
        ObjectLoader::Discard(ObjectLoader::Build(root["object"], path, SceneManager::ActiveSceneHandle()));
        return std::make_shared<Template>(path, std::move(root["object"]));
    } catch (const LoadError& e) {
        Debug::LogError(std::string("template load failed: ") + e.what());
        return nullptr;
    }
}

GameObject* Template::Instantiate(Transform* parent) const
{
    try {
        int scene = SceneManager::ActiveSceneHandle();
        ObjectLoader::Built built = ObjectLoader::Build(object_, Path(), scene);
        // Held through a Ref because Activate runs Awake and OnEnable code, which may change the
        // tree before the root is read back.
        Ref<GameObject> root(built.roots.front());
        ObjectLoader::Activate(built, parent);
        return root.Get();
    } catch (const LoadError& e) {
        Debug::LogError(std::string("instantiate failed: ") + e.what());
        return nullptr;
    }
}

GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent)
{
    if (!source) {
        Debug::LogError("Instantiate: no template given");
        return nullptr;
    }
    return source->Instantiate(parent);
}

GameObject* Instantiate(const std::string& templatePath, Transform* parent)
{
    auto source = Resources::Load<Template>(templatePath);
    if (!source) {
        Debug::LogError("Instantiate: no template at \"" + templatePath + "\"");
        return nullptr;
    }
    return source->Instantiate(parent);
}

std::shared_ptr<Template> FieldTraits<std::shared_ptr<Template>>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    ResourceRef ref = FieldTraits<ResourceRef>::Read(j, ctx);
    // An unset reference is a valid empty field, but a named template that fails to load is an
    // error. If A names B and B names A, the refused inner A makes B fail, and then A.
    if (!ref.IsSet())
        return nullptr;
    auto loaded = Resources::Load<Template>(ref.path);
    if (!loaded)
        throw LoadError("no template at \"" + ref.path + "\"");
    return loaded;
}

} // namespace Engine
