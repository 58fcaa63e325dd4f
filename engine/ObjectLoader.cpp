/*
 * Builds trees of game objects from JSON in two passes and wakes them in a separate step. The
 * first pass creates objects and components depth first, records their ids and queues each
 * component's fields; the second applies the queue, when the ids of the whole file are known. A
 * builder serves one file, and a template copy gets a nested builder, so ids of different files do
 * not mix. Callers run Build, then either Activate or Discard on its result; if Build itself
 * throws, it has already discarded its roots.
 */
#include "engine/ObjectLoader.h"

#include "engine/ClassRegistry.h"
#include "engine/LayerMask.h"
#include "engine/LoadContext.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

#include <set>

namespace Engine {
namespace {

using nlohmann::json;

// One component's field values, held back until the whole file is built. The fields pointer refers
// into the parsed JSON, so that JSON must outlive ApplyFields; it is null when the component has
// no "fields".
struct PendingFields {
    Component* component;
    const ClassInfo* info;
    const json* fields;
    std::string objectPath;
};

// Building state for one file. On success roots_ and rootFlags_ run in parallel, entry i of one
// belonging to entry i of the other; after a failure roots_ may be one longer, which is harmless
// because cleanup reads only the roots.
class Builder {
public:
    Builder(const std::string& file, int sceneHandle) : sceneHandle_(sceneHandle) { ctx_.file = file; }

    // Builds a node and, by recursion, its children; a null parent makes it a root. The path
    // serves error messages: parentPath "Menu/Panel" and name "Hint" give "Menu/Panel/Hint".
    GameObject* BuildObject(const json& node, Transform* parent, const std::string& parentPath)
    {
        if (!node.is_object())
            Fail(parentPath, "an object must be a JSON object");
        if (!node.contains("name") || !node["name"].is_string())
            Fail(parentPath, "an object needs a \"name\" string");
        std::string name = node["name"].get<std::string>();
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // Branches off before the key check because a copy accepts a different set of keys: "tag",
        // "layer", "components" and "children" are refused there.
        if (node.contains("template"))
            return BuildCopy(node, name, parent, path);
        static const std::set<std::string> keys{"name",     "id",       "tag",   "layer",      "active",
                                                "position", "rotation", "scale", "components", "children"};
        for (const auto& [key, value] : node.items()) {
            if (!keys.contains(key))
                Fail(path, "unknown key \"" + key + "\"");
        }

        GameObject* object = GameObject::Create(name, parent);
        if (parent == nullptr) {
            object->SetActive(false); // built asleep; Activate restores the flag
            Runtime::SetScene(object, sceneHandle_);
            roots_.push_back(object);
        }
        Read(path, [&] {
            if (node.contains("tag"))
                object->SetTag(FieldTraits<std::string>::Read(node["tag"], ctx_));
            if (node.contains("layer"))
                object->SetLayer(ReadLayer(node["layer"]));
            bool active = node.contains("active") ? FieldTraits<bool>::Read(node["active"], ctx_) : true;
            // A root's flag is only noted for Activate, since setting it here would wake the tree
            // before its fields are filled. A child can take its flag at once because its root is
            // still inactive.
            if (parent == nullptr)
                rootFlags_.push_back(active);
            else
                object->SetActive(active);
            Transform* t = object->transform();
            if (node.contains("position"))
                t->SetLocalPosition(FieldTraits<Vector3>::Read(node["position"], ctx_));
            if (node.contains("rotation"))
                t->SetLocalEulerAngles(FieldTraits<Vector3>::Read(node["rotation"], ctx_));
            if (node.contains("scale"))
                t->SetLocalScale(FieldTraits<Vector3>::Read(node["scale"], ctx_));
        });
        if (node.contains("id"))
            Remember(path, node["id"], object, ctx_.objects);
        if (node.contains("components")) {
            if (!node["components"].is_array())
                Fail(path, "\"components\" must be a list");
            for (const json& c : node["components"])
                BuildComponent(c, object, path);
        }
        if (node.contains("children")) {
            if (!node["children"].is_array())
                Fail(path, "\"children\" must be a list");
            for (const json& child : node["children"])
                BuildObject(child, object->transform(), path);
        }
        return object;
    }

    // Second pass, run once the whole tree exists. A component may therefore refer to an id that
    // stands later in the file, since ctx_ holds all of them by now.
    void ApplyFields()
    {
        for (const PendingFields& p : pending_) {
            if (p.fields == nullptr)
                continue;
            for (const auto& item : p.fields->items()) {
                const std::string& field = item.key();
                const nlohmann::json& value = item.value();
                // The lookup needs no check for a miss: BuildComponent refused field names the
                // class does not have before it queued the entry.
                auto setter = p.info->fields.find(field);
                Read(p.objectPath, [&] {
                    try {
                        setter->second(*p.component, value, ctx_);
                    } catch (const LoadError& e) {
                        // Adds only the class and field; the surrounding Read puts the file and
                        // object path in front.
                        throw LoadError("field " + p.info->name + "." + field + ": " + e.what());
                    }
                });
            }
        }
    }

    // A copy of another template's tree, renamed by the node, with its own
    // active flag and placement when the node gives them. The copy's ids
    // belong to its own file; the node's id names the copy's root.
    GameObject* BuildCopy(const json& node, const std::string& name, Transform* parent, const std::string& path)
    {
        static const std::set<std::string> keys{"name", "id", "template", "active", "position", "rotation", "scale"};
        for (const auto& [key, value] : node.items()) {
            if (!keys.contains(key))
                Fail(path, "unknown key \"" + key + "\" of a template copy");
        }
        if (!node["template"].is_string())
            Fail(path, "\"template\" must be a resource path");
        const std::string source = node["template"].get<std::string>();
        auto copied = Resources::Load<Template>(source);
        if (!copied)
            Fail(path, "no template at \"" + source + "\"");
        // The nested builder starts with an empty context, so the template may use ids that also
        // occur in this file, and its references resolve among its own ids. Its fields must be
        // applied here, as this builder's queue never sees them.
        Builder inner(source, sceneHandle_);
        GameObject* object = nullptr;
        try {
            // The template's root appends its own name, so the node's name is cut off first: for a
            // node at "Menu/Hint" and a template root called "Box", inner errors speak of
            // "Menu/Box".
            object = inner.BuildObject(copied->Object(), parent, parentPath(path));
            inner.ApplyFields();
        } catch (const LoadError& e) {
            // A copied root is not in this builder's roots_ yet, so it has to be discarded here.
            // For a copy below a parent the inner list is empty; the partial tree hangs under an
            // outer root and goes when that root is discarded.
            for (GameObject* root : inner.Roots())
                Runtime::Discard(root);
            Fail(path, e.what());
        }
        // A copied root joins this builder's lists with the template's own flag as the default,
        // which the node's "active" may replace below.
        if (parent == nullptr) {
            roots_.push_back(object);
            rootFlags_.push_back(inner.rootFlags_.front());
        }
        object->SetName(name);
        Read(path, [&] {
            if (node.contains("active")) {
                bool active = FieldTraits<bool>::Read(node["active"], ctx_);
                if (parent == nullptr)
                    rootFlags_.back() = active;
                else
                    object->SetActive(active);
            }
            Transform* t = object->transform();
            if (node.contains("position"))
                t->SetLocalPosition(FieldTraits<Vector3>::Read(node["position"], ctx_));
            if (node.contains("rotation"))
                t->SetLocalEulerAngles(FieldTraits<Vector3>::Read(node["rotation"], ctx_));
            if (node.contains("scale"))
                t->SetLocalScale(FieldTraits<Vector3>::Read(node["scale"], ctx_));
        });
        if (node.contains("id"))
            Remember(path, node["id"], object, ctx_.objects);
        return object;
    }

    // Drops the last path segment: "Menu/Hint" gives "Menu", and "Hint" gives an empty string, the
    // path used for roots.
    static std::string parentPath(const std::string& path)
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }

    ObjectLoader::Built Result() const { return {roots_, rootFlags_}; }
    const std::vector<GameObject*>& Roots() const { return roots_; }

private:
    [[noreturn]] void Fail(const std::string& objectPath, const std::string& message) const
    {
        throw LoadError(ctx_.file + ": object \"" + objectPath + "\": " + message);
    }

    // Runs a reading step and turns its load, range and JSON errors into one LoadError that names
    // the file and object. Code inside f should throw a plain LoadError rather than call Fail, or
    // the file and path would appear twice.
    template <typename F>
    void Read(const std::string& objectPath, F&& f)
    {
        try {
            f();
        } catch (const LoadError& e) {
            Fail(objectPath, e.what());
        } catch (const std::out_of_range& e) {
            Fail(objectPath, e.what());
        } catch (const json::exception& e) {
            Fail(objectPath, e.what());
        }
    }

    int ReadLayer(const json& value)
    {
        if (value.is_string()) {
            SceneManager::BuildList(); // the build settings name the layers
            int layer = LayerMask::NameToLayer(value.get<std::string>());
            if (layer < 0)
                throw LoadError("unknown layer name \"" + value.get<std::string>() + "\"");
            return layer;
        }
        return FieldTraits<int>::Read(value, ctx_);
    }

    // Records an id for later references. Objects and components share one set of names, so both
    // maps are checked whichever one is written to: a component "panel" clashes with an object
    // "panel".
    template <typename T>
    void Remember(const std::string& path, const json& id, T* target, std::map<std::string, T*>& into)
    {
        if (!id.is_string() || id.get<std::string>().empty())
            Fail(path, "\"id\" must be a non-empty string");
        const std::string& key = id.get_ref<const std::string&>();
        if (ctx_.objects.contains(key) || ctx_.components.contains(key))
            Fail(path, "duplicate id \"" + key + "\"");
        into[key] = target;
    }

    // Checks keys, class and field names before adding the component, then queues its fields. A
    // failure after AddComponent needs no cleanup here, because the component belongs to a tree
    // that is discarded with its root.
    void BuildComponent(const json& node, GameObject* object, const std::string& path)
    {
        if (!node.is_object() || !node.contains("class") || !node["class"].is_string())
            Fail(path, "a component needs a \"class\" string");
        for (const auto& [key, value] : node.items()) {
            if (key != "class" && key != "id" && key != "enabled" && key != "fields")
                Fail(path, "unknown component key \"" + key + "\"");
        }
        std::string cls = node["class"].get<std::string>();
        const ClassInfo* info = ClassRegistry::Find(cls);
        if (info == nullptr)
            Fail(path, "unknown component class \"" + cls + "\"");
        if (!info->factory)
            Fail(path, "component class \"" + cls + "\" cannot be made (abstract)");
        const json* fields = nullptr;
        if (node.contains("fields")) {
            fields = &node["fields"];
            if (!fields->is_object())
                Fail(path, "\"fields\" of " + cls + " must be an object");
            for (const auto& [field, value] : fields->items()) {
                if (!info->fields.contains(field))
                    Fail(path, "unknown field \"" + field + "\" of component class \"" + cls + "\"");
            }
        }
        Component* c = object->AddComponent(cls);
        if (node.contains("enabled")) {
            bool enabled = false;
            Read(path, [&] { enabled = FieldTraits<bool>::Read(node["enabled"], ctx_); });
            // Only a Behaviour can be switched on and off, so "enabled" on any other component is
            // an error, even when its value is true.
            if (auto* b = dynamic_cast<Behaviour*>(c))
                b->SetEnabled(enabled);
            else
                Fail(path, "component class \"" + cls + "\" has no enabled flag");
        }
        if (node.contains("id"))
            Remember(path, node["id"], c, ctx_.components);
        pending_.push_back({c, info, fields, path});
    }

    int sceneHandle_;
    LoadContext ctx_;
    std::vector<GameObject*> roots_;
    std::vector<bool> rootFlags_;
    std::vector<PendingFields> pending_;
};

} // namespace

// Takes either a list of roots or a single object. On any exception the roots made so far are
// discarded, children included, and the same exception goes on to the caller.
ObjectLoader::Built ObjectLoader::Build(const json& objects, const std::string& file, int sceneHandle)
{
    Builder builder(file, sceneHandle);
    try {
        if (objects.is_array()) {
            for (const json& node : objects)
                builder.BuildObject(node, nullptr, "");
        } else {
            builder.BuildObject(objects, nullptr, "");
        }
        builder.ApplyFields();
    } catch (...) {
        for (GameObject* root : builder.Roots())
            Runtime::Discard(root);
        throw;
    }
    return builder.Result();
}

void ObjectLoader::Activate(const Built& built, Transform* parent)
{
    // Activating one root can run game code that destroys another. The refs let the loop notice
    // that and skip the lost root, where the raw pointers would dangle.
    std::vector<Ref<GameObject>> roots(built.roots.begin(), built.roots.end());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        GameObject* root = roots[i].Get();
        if (root == nullptr)
            continue;
        // Parenting comes first, so a tree wakes already in its final place.
        if (parent != nullptr)
            root->transform()->SetParent(parent, false);
        root->SetActive(built.activeFlags[i]);
    }
}

void ObjectLoader::Discard(const Built& built)
{
    for (GameObject* root : built.roots)
        Runtime::Discard(root);
}

// Looks only at the keys that are present, so a missing "format" or body key raises no error here.
void ObjectLoader::CheckFile(const json& root, const std::string& bodyKey, const std::string& file)
{
    for (const auto& [key, value] : root.items()) {
        if (key == "format") {
            // Compared as JSON values: the string "1" is refused, while the number 1.0 counts as
            // equal to 1.
            if (value != kFormatVersion)
                throw LoadError(file + ": format " + value.dump() + " is not " + std::to_string(kFormatVersion));
        } else if (key != bodyKey) {
            throw LoadError(file + ": unknown top-level key \"" + key + "\"");
        }
    }
}

nlohmann::json ObjectLoader::Parse(const std::string& text, const std::string& file)
{
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw LoadError(file + ": not valid JSON: " + e.what());
    }
}

} // namespace Engine
