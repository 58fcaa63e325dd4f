/*
 * Finds sprites by position, or by name through a map from name to position. The map may be shared
 * with other atlas objects, and name lookups find nothing until CreateFastDic or RefreshIndexDic
 * has run.
 */
#include "ui/GUI_Atlas.h"

#include "engine/Atlas.h"
#include "engine/Debug.h"

GUI_Atlas::GUI_Atlas(std::string name, std::vector<SpriteRef> sprites)
    : _SpriteList(std::move(sprites)), name_(std::move(name))
{
}

GUI_Atlas::GUI_Atlas(const Engine::Atlas& atlas) : GUI_Atlas(atlas.Name(), atlas.Sprites()) {}

// An adopted index is not checked against the sprite list, so it must come from a list in the same
// order.
std::shared_ptr<GUI_Atlas::IndexDic> GUI_Atlas::CreateFastDic(std::shared_ptr<IndexDic> index)
{
    if (index) {
        _SpriteIndexDic = std::move(index);
        return _SpriteIndexDic;
    }
    _SpriteIndexDic = std::make_shared<IndexDic>();
    RefreshIndexDic();
    return _SpriteIndexDic;
}

void GUI_Atlas::RefreshIndexDic()
{
    if (!_SpriteIndexDic)
        _SpriteIndexDic = std::make_shared<IndexDic>();
    // Clears the map in place, so every holder of a shared index sees the rebuild.
    _SpriteIndexDic->clear();
    for (int i = 0; i < SpriteCount(); ++i) {
        const SpriteRef& sprite = _SpriteList[static_cast<std::size_t>(i)];
        if (!sprite)
            continue;
        // For sprites a, b, a the index holds a at 0 and b at 1.
        if (!_SpriteIndexDic->emplace(sprite->name, i).second)
            Engine::Debug::LogWarning("atlas " + name_ + ": a second sprite \"" + sprite->name +
                                      "\" is skipped; the first one keeps the name");
    }
}

GUI_Atlas::SpriteRef GUI_Atlas::GetSprite(const std::string& spriteName) const
{
    if (!_SpriteIndexDic)
        return nullptr;
    auto it = _SpriteIndexDic->find(spriteName);
    return it == _SpriteIndexDic->end() ? nullptr : GetSprite(it->second);
}

GUI_Atlas::SpriteRef GUI_Atlas::GetSprite(int index) const
{
    if (index < 0 || index >= SpriteCount())
        return nullptr;
    return _SpriteList[static_cast<std::size_t>(index)];
}

bool GUI_Atlas::HasSprite(const std::string& spriteName) const
{
    return _SpriteIndexDic && _SpriteIndexDic->contains(spriteName);
}
