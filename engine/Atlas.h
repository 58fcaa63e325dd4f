#pragma once

#include "engine/Asset.h"
#include "engine/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// A set of placeholder sprites read from a JSON file of the resource folder
// GUI/UIAtlas/ (see engine/README.md for the format). Sprites are looked up
// by name; a missing sprite is none and logged once per atlas and name.
class Atlas final : public Asset {
public:
    static constexpr const char* Folder = "GUI/UIAtlas/";

    Atlas(std::string path, std::string name, std::vector<std::shared_ptr<const Sprite>> sprites);

    // The atlas named `name` (GUI/UIAtlas/<name>), or none: missing, or a
    // malformed file (logged as an error naming the file).
    static std::shared_ptr<Atlas> Load(const std::string& name);
    // The sprite of an atlas by names, or none.
    static std::shared_ptr<const Sprite> FindSprite(const std::string& atlasName, const std::string& spriteName);

    const std::string& Name() const { return name_; }
    std::shared_ptr<const Sprite> GetSprite(const std::string& spriteName) const;
    std::shared_ptr<const Sprite> GetSprite(int index) const;
    bool HasSprite(const std::string& spriteName) const { return index_.contains(spriteName); }
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return sprites_; }

    // Resources side: a JSON file holding "sprites" is an atlas.
    static std::shared_ptr<Atlas> LoadFrom(const std::filesystem::path& file, const std::string& path);
    // Reads atlas text; throws std::runtime_error describing the first fault.
    static std::shared_ptr<Atlas> Parse(const std::string& text, const std::string& path);

private:
    std::string name_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::map<std::string, std::size_t> index_;
    mutable std::set<std::string> reportedMissing_;
};

} // namespace Engine
