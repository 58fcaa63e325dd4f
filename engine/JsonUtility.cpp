/*
 * Wraps the JSON library's parsing and writing, turning its exceptions into an empty optional.
 */
#include "engine/JsonUtility.h"

namespace Engine {

std::optional<nlohmann::json> JsonUtility::Parse(const std::string& text, std::string* error)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

std::string JsonUtility::Dump(const nlohmann::json& value, bool prettyPrint)
{
    // An indent of 4 breaks the text into lines; -1 keeps it on one.
    return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
