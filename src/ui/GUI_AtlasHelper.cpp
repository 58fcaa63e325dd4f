/*
 * Loads atlases and looks up their sprites, sharing one name index among all loads of an atlas
 * name.
 */
#include "ui/GUI_AtlasHelper.h"

#include "engine/Atlas.h"
#include "engine/Resources.h"

std::map<std::string, std::shared_ptr<GUI_Atlas::IndexDic>> GUI_AtlasHelper::_AtlasFastDic;

std::shared_ptr<GUI_Atlas> GUI_AtlasHelper::LoadAtlas(const std::string& atlasPath)
{
    std::shared_ptr<Engine::Atlas> file = Engine::Resources::Load<Engine::Atlas>(atlasPath);
    if (!file)
        return nullptr;
    auto atlas = std::make_shared<GUI_Atlas>(*file);
    // A reference into the map: for a new name it is null, so CreateFastDic builds an index and
    // the next line stores it; later loads adopt that one.
    std::shared_ptr<GUI_Atlas::IndexDic>& cached = _AtlasFastDic[atlas->Name()];
    cached = atlas->CreateFastDic(cached);
    return atlas;
}

bool GUI_AtlasHelper::LoadSprite(const std::string& atlasPath, const std::string& spriteName,
                                 std::shared_ptr<const Engine::Sprite>& sprite)
{
    sprite = nullptr;
    std::shared_ptr<GUI_Atlas> atlas = LoadAtlas(atlasPath);
    if (!atlas)
        return false;
    sprite = atlas->GetSprite(spriteName);
    return sprite != nullptr;
}

void GUI_AtlasHelper::RefreshHelper() { _AtlasFastDic.clear(); }
