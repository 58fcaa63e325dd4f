#pragma once

#include "engine/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Atlas;
}

// The sprites of one UI atlas with a name index. An atlas is an atlas file
// below "GUI/UIAtlas/"; GUI_AtlasHelper loads it and hands it the index it
// keeps for the atlas's name, so the index is built once per atlas.
class GUI_Atlas {
public:
    using SpriteRef = std::shared_ptr<const Engine::Sprite>;
    // Sprite name -> position in the sprite list.
    using IndexDic = std::map<std::string, int>;

    GUI_Atlas(std::string name, std::vector<SpriteRef> sprites);
    // The sprites of an atlas file, in file order.
    explicit GUI_Atlas(const Engine::Atlas& atlas);

    const std::string& Name() const { return name_; }

    // Adopts the given index; with none, builds a new one (RefreshIndexDic)
    // and returns it.
    std::shared_ptr<IndexDic> CreateFastDic(std::shared_ptr<IndexDic> index);
    // Empties the index and adds every sprite by name. A second sprite of a
    // name already indexed is skipped (logged): the first one keeps the name.
    void RefreshIndexDic();

    // The sprite of that name or at that position, or none.
    SpriteRef GetSprite(const std::string& spriteName) const;
    SpriteRef GetSprite(int index) const;
    bool HasSprite(const std::string& spriteName) const;
    int SpriteCount() const { return static_cast<int>(_SpriteList.size()); }

    std::vector<SpriteRef> _SpriteList;
    std::shared_ptr<IndexDic> _SpriteIndexDic;

private:
    std::string name_;
};
