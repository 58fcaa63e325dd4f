#pragma once

#include <string>

namespace Engine {

// A serialised reference to a resource by path, as a scene or template file
// writes it: {"resource": "GUI/UIAtlas/Atlas_Player_Icon", "name": "icon_3"}.
// `name` picks an item inside the resource (a sprite of an atlas) and may be
// empty. The path is checked against escapes when the file loads; the
// resource itself is loaded by whoever uses the field.
struct ResourceRef {
    std::string path;
    std::string name;
    bool IsSet() const { return !path.empty(); }
    bool operator==(const ResourceRef&) const = default;
};

} // namespace Engine
