/*
 * Reads values out of parsed JSON and throws std::runtime_error with the caller's description when
 * the shape is wrong. Callers are expected to parse, check that the value is an object, reject
 * unknown keys and then fetch the fields one by one. A missing optional key gives the fallback,
 * but a key that is present with the wrong type is an error. ReadFile and LogLoadError serve the
 * LoadFile template in the header, which turns those exceptions into a log line and a null result.
 */
#include "engine/JsonReading.h"

#include "engine/Debug.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {
[[noreturn]] void Fail(const std::string& what, const std::string& expected)
{
    throw std::runtime_error(what + ": expected " + expected);
}
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Rethrows the library's parse error as std::runtime_error, so callers meet the same exception
// type as from the other readers.
nlohmann::json JsonReading::Parse(const std::string& text)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not valid JSON (") + e.what() + ")");
    }
}

void JsonReading::OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                           const std::string& what)
{
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; });
        if (!known)
            throw std::runtime_error(what + ": unknown key \"" + key + "\"");
    }
}

// Returns its own argument, so the check can wrap an expression; the reference lives only as long
// as the value passed in.
const nlohmann::json& JsonReading::Object(const nlohmann::json& j, const std::string& what)
{
    if (!j.is_object())
        Fail(what, "an object");
    return j;
}

std::string JsonReading::String(const nlohmann::json& object, const char* key, const std::string& what,
                                const std::string& fallback, bool required)
{
    // On a value that is not an object, find returns end, which looks like a missing key. Check
    // with Object first, or the fallback hides the mistake. An explicit null counts as present and
    // fails the type test below.
    auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            throw std::runtime_error(what + ": \"" + key + "\" is missing");
        return fallback;
    }
    if (!it->is_string())
        Fail(what + " \"" + key + "\"", "a string");
    return it->get<std::string>();
}

float JsonReading::Number(const nlohmann::json& object, const char* key, const std::string& what, float fallback)
{
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    // Integers pass as well as fractions, and both are converted to float.
    if (!it->is_number())
        Fail(what + " \"" + key + "\"", "a number");
    return it->get<float>();
}

bool JsonReading::Bool(const nlohmann::json& object, const char* key, const std::string& what, bool fallback)
{
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    if (!it->is_boolean())
        Fail(what + " \"" + key + "\"", "true or false");
    return it->get<bool>();
}

Vector2 JsonReading::Pair(const nlohmann::json& value, const std::string& what)
{
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(what, "[x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

Color JsonReading::ColorOf(const nlohmann::json& value, const std::string& what)
{
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            Fail(what, "\"#rrggbb\" or \"#rrggbbaa\"");
        float parts[4] = {1, 1, 1, 1};
        // Each step reads two hex digits after the '#'. "#ff8000" gives 255/255 = 1, 128/255 =
        // about 0.502 and 0; the loop ends after three pairs, so alpha keeps its initial 1.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]);
            int lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0)
                Fail(what, "\"#rrggbb\" or \"#rrggbbaa\"");
            parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        Fail(what, "[r, g, b], [r, g, b, a] or \"#rrggbb\"");
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number())
            Fail(what, "numbers from 0 to 1");
        parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::optional<std::string> JsonReading::ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as stored, without line-ending translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void JsonReading::LogLoadError(const char* kind, const std::string& path, const std::filesystem::path& file,
                               const char* error)
{
    Debug::LogError(std::string(kind) + " " + path + " (" + file.filename().string() + "): " + error);
}

} // namespace Engine
