#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// Small strict readers for the engine's own JSON resource formats (atlases,
// animator controllers, audio clips). Each throws std::runtime_error naming
// the key and what was expected; the caller adds the file.
class JsonReading {
public:
    // Parses text; a syntax error throws with the parser's position.
    static nlohmann::json Parse(const std::string& text);
    // Throws when the object has a key outside `allowed` (`what` names it).
    static void OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                         const std::string& what);
    static const nlohmann::json& Object(const nlohmann::json& j, const std::string& what);
    static std::string String(const nlohmann::json& object, const char* key, const std::string& what,
                              const std::string& fallback = {}, bool required = false);
    static float Number(const nlohmann::json& object, const char* key, const std::string& what, float fallback);
    static bool Bool(const nlohmann::json& object, const char* key, const std::string& what, bool fallback);
    static Vector2 Pair(const nlohmann::json& value, const std::string& what);
    // [r, g, b], [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
    static Color ColorOf(const nlohmann::json& value, const std::string& what);

    // The whole text of a resource file; none when it cannot be opened.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Reads a resource file and parses it with `parse`; an unreadable file
    // gives none, a parse error is logged as "<kind> <path> (<file name>):
    // <error>" and gives none.
    template <typename T>
    static std::shared_ptr<T> LoadFile(const std::filesystem::path& file, const std::string& path, const char* kind,
                                       const std::function<std::shared_ptr<T>(const std::string&)>& parse)
    {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            return nullptr;
        try {
            return parse(*text);
        } catch (const std::exception& e) {
            LogLoadError(kind, path, file, e.what());
            return nullptr;
        }
    }

private:
    static void LogLoadError(const char* kind, const std::string& path, const std::filesystem::path& file,
                             const char* error);
};

} // namespace Engine
