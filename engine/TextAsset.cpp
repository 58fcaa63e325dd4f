/*
 * Reads a whole file in binary mode, so line endings stay as stored; a file that cannot be opened
 * gives null.
 */
#include "engine/TextAsset.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::LoadFrom(const std::filesystem::path& file, const std::string& path)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(path, text.str());
}

} // namespace Engine
