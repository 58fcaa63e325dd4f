#pragma once

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>

namespace Engine {

// Plain records to JSON text and back. A record type takes part by giving
// nlohmann-json its to_json/from_json, most simply with
//
//     struct LastInvited { std::vector<std::uint32_t> list; };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LastInvited, list)
//
// (the _WITH_DEFAULT form lets a missing member keep its default value).
// Reading never throws: text that is not JSON, or JSON that does not fit
// the record, is a failure the caller sees, with the reason if asked for.
class JsonUtility {
public:
    template <typename T>
    static std::string ToJson(const T& record, bool prettyPrint = false)
    {
        return Dump(nlohmann::json(record), prettyPrint);
    }

    template <typename T>
    static std::optional<T> FromJson(const std::string& text, std::string* error = nullptr)
    {
        std::optional<nlohmann::json> j = Parse(text, error);
        if (!j)
            return std::nullopt;
        try {
            return j->get<T>();
        } catch (const std::exception& e) {
            if (error)
                *error = e.what();
            return std::nullopt;
        }
    }

    // The JSON value of text, or none (error, when given, says why).
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string* error = nullptr);

    // JSON text of a value; text that is not valid UTF-8 is written with
    // replacement characters instead of failing.
    static std::string Dump(const nlohmann::json& value, bool prettyPrint = false);
};

} // namespace Engine
