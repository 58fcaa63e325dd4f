#pragma once

#include <string>

namespace AssetManage {

// The resource paths of the main asset families, relative to the resource
// root and without file extension.
class AM_PathHelper {
public:
    // "GUI/UIPrefab/" + name: window and list-item templates.
    static std::string GetUIPrefabFullPathByName(const std::string& name) { return "GUI/UIPrefab/" + name; }
    // "GUI/UIAtlas/" + name: sprite atlases.
    static std::string GetUIAtlasFullPathByName(const std::string& name) { return "GUI/UIAtlas/" + name; }
    // "Elem/" + name: map-element templates.
    static std::string GetElementFullPathByName(const std::string& name) { return "Elem/" + name; }
    // The name itself: the resource root needs no prefix.
    static std::string GetResourcesFullPath(const std::string& name) { return name; }
};

} // namespace AssetManage
