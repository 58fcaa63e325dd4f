/*
 * Turns the JSON text of an atlas into immutable sprites and serves them by name or index. Load
 * checks the name and goes through Resources, while LoadFrom hands the file's text to Parse, which
 * reads each entry with ReadSprite and ReadPart. Both of these share ReadShape for the outline and
 * colour keys. The readers throw at the first fault, with a text that names the sprite or part
 * concerned, so an atlas is built only when all its entries were read.
 */
#include "engine/Atlas.h"

#include "engine/Debug.h"
#include "engine/JsonReading.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Engine {
namespace {
Sprite::Shape ShapeOf(const std::string& name, const std::string& what)
{
    if (name == "roundedRect")
        return Sprite::Shape::RoundedRect;
    if (name == "circle")
        return Sprite::Shape::Circle;
    if (name == "polygon")
        return Sprite::Shape::Polygon;
    throw std::runtime_error(what + ": unknown shape \"" + name + "\" (roundedRect, circle or polygon)");
}

// Fills the shape fields of a sprite or a part through references, since the two types hold the
// same set. A missing fill or outline leaves the caller's default colour in place, whereas a
// missing shape, radius or outlineWidth is set to roundedRect, 0 and 0.
void ReadShape(const nlohmann::json& j, const std::string& what, Sprite::Shape& shape, float& radius,
               std::vector<Vector2>& points, Color& fill, Color& outline, float& outlineWidth)
{
    shape = ShapeOf(JsonReading::String(j, "shape", what, "roundedRect"), what);
    radius = JsonReading::Number(j, "radius", what, 0.0f);
    if (j.contains("fill"))
        fill = JsonReading::ColorOf(j["fill"], what + " fill");
    if (j.contains("outline"))
        outline = JsonReading::ColorOf(j["outline"], what + " outline");
    outlineWidth = JsonReading::Number(j, "outlineWidth", what, 0.0f);
    if (j.contains("points")) {
        if (!j["points"].is_array())
            throw std::runtime_error(what + " points: expected a list of [x, y]");
        for (const auto& point : j["points"])
            points.push_back(JsonReading::Pair(point, what + " point"));
    }
    // Checked after the points are read, and only for polygons: the other shapes may have no
    // points at all.
    if (shape == Sprite::Shape::Polygon && points.size() < 3)
        throw std::runtime_error(what + ": a polygon needs at least 3 points");
}

Sprite::Part ReadPart(const nlohmann::json& j, const std::string& what)
{
    JsonReading::Object(j, what);
    JsonReading::OnlyKeys(j, {"shape", "offset", "size", "radius", "points", "fill", "outline", "outlineWidth"}, what);
    Sprite::Part part;
    if (j.contains("offset"))
        part.offset = JsonReading::Pair(j["offset"], what + " offset");
    if (j.contains("size"))
        part.size = JsonReading::Pair(j["size"], what + " size");
    // Tested outside the branch above, so the rule covers the default size as well as one read
    // from the file. Both sides must be positive: [2, 0] is refused.
    if (part.size.x <= 0.0f || part.size.y <= 0.0f)
        throw std::runtime_error(what + ": the size must be above 0");
    ReadShape(j, what, part.shape, part.cornerRadius, part.points, part.fill, part.outline, part.outlineWidth);
    return part;
}

std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& j, const std::string& atlasName, std::size_t index)
{
    // Until the name is known, faults can only point at the position in the list, counted from 0.
    std::string what = "sprite " + std::to_string(index);
    JsonReading::Object(j, what);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = JsonReading::String(j, "name", what, {}, true);
    if (sprite->name.empty())
        throw std::runtime_error(what + ": the name is empty");
    // From here on messages carry the name, which is easier to find in the file than an index. The
    // key check comes after this so that an unknown key is reported with it.
    what = "sprite \"" + sprite->name + "\"";
    JsonReading::OnlyKeys(
        j, {"name", "shape", "size", "pivot", "radius", "points", "fill", "outline", "outlineWidth", "label", "parts"},
        what);
    sprite->atlas = atlasName;
    if (j.contains("size"))
        sprite->size = JsonReading::Pair(j["size"], what + " size");
    if (sprite->size.x <= 0.0f || sprite->size.y <= 0.0f)
        throw std::runtime_error(what + ": the size must be above 0");
    if (j.contains("pivot"))
        sprite->pivot = JsonReading::Pair(j["pivot"], what + " pivot");
    ReadShape(j, what, sprite->shape, sprite->cornerRadius, sprite->points, sprite->fill, sprite->outline,
              sprite->outlineWidth);
    sprite->label = JsonReading::String(j, "label", what);
    if (j.contains("parts")) {
        if (!j["parts"].is_array())
            throw std::runtime_error(what + " parts: expected a list of shapes");
        // The size before the push is the index of the part being read, so the first one is
        // reported as "part 0".
        for (const auto& part : j["parts"])
            sprite->parts.push_back(ReadPart(part, what + " part " + std::to_string(sprite->parts.size())));
    }
    return sprite;
}

// Gives "Icons" for "GUI/UIAtlas/Icons"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

Atlas::Atlas(std::string path, std::string name, std::vector<std::shared_ptr<const Sprite>> sprites)
    : Asset(std::move(path)), name_(std::move(name)), sprites_(std::move(sprites))
{
    // The index holds positions in sprites_, which is not changed after construction. If a caller
    // passes two sprites with one name, emplace keeps the first for lookups by name.
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        index_.emplace(sprites_[i]->name, i);
}

std::shared_ptr<Atlas> Atlas::Load(const std::string& name)
{
    // A slash would make the name reach into another folder below the atlas folder, so just a
    // single segment is accepted.
    if (name.empty() || name.find('/') != std::string::npos) {
        Debug::LogError("atlas name \"" + name + "\" is refused");
        return nullptr;
    }
    return Resources::Load<Atlas>(Folder + name);
}

std::shared_ptr<const Sprite> Atlas::FindSprite(const std::string& atlasName, const std::string& spriteName)
{
    auto atlas = Load(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<const Sprite> Atlas::GetSprite(const std::string& spriteName) const
{
    if (auto it = index_.find(spriteName); it != index_.end())
        return sprites_[it->second];
    // insert reports true the first time a name is added, which limits the warning to one per
    // name. The set is mutable because this lookup is const.
    if (reportedMissing_.insert(spriteName).second)
        Debug::LogWarning("atlas " + name_ + " has no sprite \"" + spriteName + "\"");
    return nullptr;
}

std::shared_ptr<const Sprite> Atlas::GetSprite(int index) const
{
    // An index out of range is answered with none and, unlike an unknown name, without a warning.
    if (index < 0 || index >= SpriteCount())
        return nullptr;
    return sprites_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Atlas> Atlas::Parse(const std::string& text, const std::string& path)
{
    nlohmann::json root = JsonReading::Parse(text);
    JsonReading::Object(root, "the file");
    JsonReading::OnlyKeys(root, {"format", "sprites"}, "the file");
    if (!root.contains("sprites") || !root["sprites"].is_array())
        throw std::runtime_error("\"sprites\" must be a list");
    if (root.value("format", 1) != 1)
        throw std::runtime_error("unknown format " + root["format"].dump());
    // The atlas takes its name from the path, not from the file's content, and passes it on to
    // each sprite.
    std::string name = LastSegment(path);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::set<std::string> names;
    for (const auto& entry : root["sprites"]) {
        sprites.push_back(ReadSprite(entry, name, sprites.size()));
        // Duplicates are refused here because the index could reach only one of them by name.
        if (!names.insert(sprites.back()->name).second)
            throw std::runtime_error("sprite \"" + sprites.back()->name + "\" is listed twice");
    }
    return std::make_shared<Atlas>(path, name, std::move(sprites));
}

std::shared_ptr<Atlas> Atlas::LoadFrom(const std::filesystem::path& file, const std::string& path)
{
    return JsonReading::LoadFile<Atlas>(file, path, "atlas",
                                        [&path](const std::string& text) { return Parse(text, path); });
}

} // namespace Engine
