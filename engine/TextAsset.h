#pragma once

#include "engine/Asset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A resource read as text (configuration tables, any file).
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::string text) : Asset(std::move(path)), text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

    // Any readable file is a text asset.
    static std::shared_ptr<TextAsset> LoadFrom(const std::filesystem::path& file, const std::string& path);

private:
    std::string text_;
};

} // namespace Engine
