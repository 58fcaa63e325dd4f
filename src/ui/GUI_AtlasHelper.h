#pragma once

#include "ui/GUI_Atlas.h"

#include <map>
#include <memory>
#include <string>

// Finds UI sprites by atlas path and sprite name. The name index of each
// atlas is built the first time the atlas is loaded and kept, by the atlas's
// name, until RefreshHelper.
class GUI_AtlasHelper {
public:
    // The folder of the UI atlases; an atlas path is this plus the atlas name.
    static constexpr const char* AtlasFolder = "GUI/UIAtlas/";

    // The atlas file at that resource path with its name index, or none when
    // the path names no atlas (missing, refused, or another kind of file).
    static std::shared_ptr<GUI_Atlas> LoadAtlas(const std::string& atlasPath);
    // The atlas's sprite of that name: false and none when the atlas or the
    // sprite is missing.
    static bool LoadSprite(const std::string& atlasPath, const std::string& spriteName,
                           std::shared_ptr<const Engine::Sprite>& sprite);
    // Forgets every kept name index.
    static void RefreshHelper();

    static std::map<std::string, std::shared_ptr<GUI_Atlas::IndexDic>> _AtlasFastDic;
};
