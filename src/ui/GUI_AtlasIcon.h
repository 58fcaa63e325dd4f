#pragma once

#include <string>

namespace Engine {
class Image;
}

// Sets an image's sprite from a UI atlas by atlas name and sprite name; a
// missing atlas or sprite leaves the image as it is.
class GUI_AtlasIcon {
public:
    static void SetIconByAtlasName(Engine::Image* image, const std::string& atlasName, const std::string& spriteName);
};
