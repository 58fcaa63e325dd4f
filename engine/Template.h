#pragma once

#include "engine/Asset.h"
#include "engine/FieldTraits.h"
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// An object template: a JSON file {"format": 1, "object": {...}} holding one
// object tree (see ObjectLoader for the object form). Loading checks the
// whole tree (classes, fields, values, references) by building it once
// without waking it; a broken template is logged and loads as none.
class Template final : public Asset {
public:
    Template(std::string path, nlohmann::json object) : Asset(std::move(path)), object_(std::move(object)) {}

    // None for a file that is not a template (silently) or a broken one
    // (with an error naming the file and the object).
    static std::shared_ptr<Template> LoadFrom(const std::filesystem::path& file, const std::string& path);

    // A new copy of the tree, under the parent with the template's local
    // placement, or a root of the active scene. Active objects wake inside
    // this call (Awake, OnEnable); Start comes before their first Update.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    const nlohmann::json& Object() const { return object_; }

private:
    nlohmann::json object_;
};

// Loads the template at the path and instantiates it; none (logged) when
// the path names no template.
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent = nullptr);

// A template field: {"resource": "<path>"} or null.
template <>
struct FieldTraits<std::shared_ptr<Template>> {
    static std::shared_ptr<Template> Read(const nlohmann::json& j, LoadContext& ctx);
};

} // namespace Engine
