#pragma once

#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Engine {

// Turns object descriptions of a scene or template file into objects.
//
// An object:
//   { "name": "Panel", "id": "panel", "tag": "Untagged", "layer": 5 or "UI",
//     "active": true, "position": [x, y, z], "rotation": [x, y, z] (local
//     Euler degrees), "scale": [x, y, z],
//     "components": [ { "class": "Registered", "id": "c1", "enabled": true,
//                       "fields": { "Speed": 2.5, "Target": {"ref": "panel"} } } ],
//     "children": [ ...objects... ] }
// Every key is optional but "name". A copy of another template's tree:
//   { "name": "Hint", "template": "<resource path>", "id": "hint",
//     "active": true, "position": [...], "rotation": [...], "scale": [...] }
// takes the node's name and, where given, its flag and placement; the
// copy's own ids stay inside it, the node's id names the copy's root (and
// through it the root's components). An unknown key, class or field, a bad
// value or an unknown reference is a LoadError naming the file and the
// object path; nothing of a failed load is left behind.
//
// The roots are built inactive, so nothing wakes while fields are set;
// Activate then gives each root its own active flag, waking the trees in
// file order, depth first.
class ObjectLoader {
public:
    struct Built {
        std::vector<GameObject*> roots;
        std::vector<bool> activeFlags;
    };

    // Builds detached root objects belonging to the scene of the handle.
    static Built Build(const nlohmann::json& objects, const std::string& file, int sceneHandle);
    // Parents the roots (local placement kept) and activates them.
    static void Activate(const Built& built, Transform* parent = nullptr);
    static void Discard(const Built& built);

    // Parses a file's JSON text, with the file named in the error.
    static nlohmann::json Parse(const std::string& text, const std::string& file);

    // The file format version this engine reads.
    static constexpr int kFormatVersion = 1;
    // Checks a file's top level: only "format" (this version) and the body
    // key ("objects" of a scene, "object" of a template).
    static void CheckFile(const nlohmann::json& root, const std::string& bodyKey, const std::string& file);
};

} // namespace Engine
