/*
 * Moves the loaded text into the TextAsset instead of copying it; none stays none.
 */
#include "shell/assets/AssetManager.h"

#include "engine/Resources.h"

template <>
std::optional<TextAsset> AssetManager::Load<TextAsset>(const std::string& path)
{
    auto text = Engine::Resources::LoadText(path);
    if (!text)
        return std::nullopt;
    return TextAsset(std::move(*text));
}
