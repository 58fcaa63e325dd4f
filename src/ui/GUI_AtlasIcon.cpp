/*
 * Builds the atlas path from the folder and the name, and touches the image only after the sprite
 * has been found.
 */
#include "ui/GUI_AtlasIcon.h"

#include "engine/Image.h"
#include "ui/GUI_AtlasHelper.h"

void GUI_AtlasIcon::SetIconByAtlasName(Engine::Image* image, const std::string& atlasName,
                                       const std::string& spriteName)
{
    if (image == nullptr)
        return;
    std::shared_ptr<const Engine::Sprite> sprite;
    if (GUI_AtlasHelper::LoadSprite(std::string(GUI_AtlasHelper::AtlasFolder) + atlasName, spriteName, sprite))
        image->SetSprite(std::move(sprite));
}
