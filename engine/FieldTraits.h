/*
 * Turns JSON values into typed C++ field values, with the specialisation chosen at compile time
 * from the field's type. Each Read checks the shape of its input first and throws LoadError on a
 * mismatch, mostly through detail::Expected. Lists, enumerations and method bindings hand their
 * parts to other specialisations, passing the LoadContext along. Only references look anything up
 * in that context, in its component and object maps.
 */
#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/LoadContext.h"
#include "engine/MethodBinding.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/ResourceRef.h"
#include "engine/Resources.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// How a serialised field value in a scene or template file becomes a C++
// value. Specialise FieldTraits<T> with a static `T Read(const nlohmann::json&,
// LoadContext&)` to support a new field type; throw LoadError on bad input.
template <typename T, typename Enable = void>
struct FieldTraits; // a field type without traits does not compile

namespace detail {
// Keeps the quoted value to 60 characters at most: a dump of 61 is cut to its first 57 plus three
// dots, while one of exactly 60 stays whole.
inline std::string Describe(const nlohmann::json& j)
{
    std::string text = j.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}
[[noreturn]] inline void Expected(const char* what, const nlohmann::json& j)
{
    throw LoadError(std::string("expected ") + what + ", got " + Describe(j));
}
inline float Number(const nlohmann::json& j)
{
    if (!j.is_number())
        Expected("a number", j);
    return j.get<float>();
}
// Accepts min to max elements, both included, so callers may index the first min values without
// checking and must test the size for the rest.
inline std::vector<float> Numbers(const nlohmann::json& j, std::size_t min, std::size_t max, const char* what)
{
    if (!j.is_array() || j.size() < min || j.size() > max)
        Expected(what, j);
    std::vector<float> values;
    for (const auto& v : j)
        values.push_back(Number(v));
    return values;
}
// The reference returned points into j, so it is valid only while j lives unchanged. An extra key
// beside "ref" is refused. The contains test must come before the lookup, because operator[] on a
// const json requires the key to exist.
inline const std::string& RefId(const nlohmann::json& j)
{
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
        Expected("null or {\"ref\": \"<id>\"}", j);
    return j["ref"].get_ref<const std::string&>();
}
} // namespace detail

template <>
struct FieldTraits<bool> {
    static bool Read(const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_boolean())
            detail::Expected("true or false", j);
        return j.get<bool>();
    }
};

// Booleans are excluded here because bool is an integral type too and would otherwise match this
// specialisation's condition.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Read(const nlohmann::json& j, LoadContext&)
    {
        // Tests how the number is stored, not its value, so 3 passes while 3.0 is a floating-point
        // number and is refused.
        if (!j.is_number_integer())
            detail::Expected("a whole number", j);
        // The parser stores non-negative whole numbers as unsigned, so they are compared as
        // unsigned. For an 8-bit unsigned field, 255 passes and 300 is refused before the cast
        // could wrap it to 44.
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                detail::Expected("a number in range", j);
            return static_cast<T>(v);
        }
        auto v = j.get<std::int64_t>();
        // Negative numbers arrive here: -1 for an unsigned field is below its minimum of 0 and is
        // refused. The upper bound is compared as unsigned because the maximum of a 64-bit
        // unsigned type does not fit in int64_t; the v > 0 test keeps negative values out of that
        // cast.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            detail::Expected("a number in range", j);
        return static_cast<T>(v);
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Read(const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_number())
            detail::Expected("a number", j);
        return j.get<T>();
    }
};

// Enumerations are written as their numeric value.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // Goes through the underlying integer type, so the range enforced is that type's range and not
    // the set of named enumerators.
    static T Read(const nlohmann::json& j, LoadContext& ctx)
    {
        return static_cast<T>(FieldTraits<std::underlying_type_t<T>>::Read(j, ctx));
    }
};

template <>
struct FieldTraits<std::string> {
    static std::string Read(const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_string())
            detail::Expected("a string", j);
        return j.get<std::string>();
    }
};

template <>
struct FieldTraits<Vector2> {
    static Vector2 Read(const nlohmann::json& j, LoadContext&)
    {
        auto v = detail::Numbers(j, 2, 2, "[x, y]");
        return {v[0], v[1]};
    }
};

template <>
struct FieldTraits<Vector3> {
    static Vector3 Read(const nlohmann::json& j, LoadContext&)
    {
        // A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
        auto v = detail::Numbers(j, 2, 3, "[x, y] or [x, y, z]");
        return {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
    }
};

template <>
struct FieldTraits<Color> {
    static Color Read(const nlohmann::json& j, LoadContext&)
    {
        // A missing alpha becomes 1, so [1, 0, 0] reads as (1, 0, 0, 1).
        auto v = detail::Numbers(j, 3, 4, "[r, g, b] or [r, g, b, a]");
        return {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
    }
};

template <>
struct FieldTraits<Rect> {
    static Rect Read(const nlohmann::json& j, LoadContext&)
    {
        auto v = detail::Numbers(j, 4, 4, "[x, y, width, height]");
        return {v[0], v[1], v[2], v[3]};
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static std::vector<T> Read(const nlohmann::json& j, LoadContext& ctx)
    {
        if (!j.is_array())
            detail::Expected("a list", j);
        std::vector<T> list;
        list.reserve(j.size());
        // Items are read in file order, and the first bad one throws, so no partial list is
        // returned.
        for (const auto& item : j)
            list.push_back(FieldTraits<T>::Read(item, ctx));
        return list;
    }
};

// A reference to an object or component of the same file, by the id given
// to it there: {"ref": "<id>"}, or null for none. An object id also names
// that object's first component of the field's type.
template <typename T>
struct FieldTraits<Ref<T>> {
    // Null gives an empty reference, but an id that cannot be resolved throws. The known flag
    // separates the two failures: an id found in neither map, and an id that exists but does not
    // fit T.
    static Ref<T> Read(const nlohmann::json& j, LoadContext& ctx)
    {
        if (j.is_null())
            return {};
        const std::string& id = detail::RefId(j);
        T* found = nullptr;
        bool known = false;
        // Component ids are looked up first. If the id is in that map, the object map is not
        // consulted, even when the component has the wrong type.
        if (auto it = ctx.components.find(id); it != ctx.components.end()) {
            known = true;
            // For a Ref<GameObject> this branch is compiled out, so a component's id leaves found
            // null and ends in the type error below.
            if constexpr (std::is_base_of_v<Component, T>)
                found = dynamic_cast<T*>(it->second);
        } else if (auto ot = ctx.objects.find(id); ot != ctx.objects.end()) {
            known = true;
            if constexpr (std::is_same_v<T, GameObject>)
                found = ot->second;
            else if constexpr (std::is_base_of_v<Component, T>)
                found = ot->second->template GetComponent<T>();
        }
        if (!known)
            throw LoadError("reference to unknown id \"" + id + "\"");
        if (found == nullptr)
            throw LoadError("id \"" + id + "\" does not name an object or component of the field's type");
        return Ref<T>(found);
    }
};

template <>
struct FieldTraits<ResourceRef> {
    static ResourceRef Read(const nlohmann::json& j, LoadContext&)
    {
        if (j.is_null())
            return {};
        if (!j.is_object() || !j.contains("resource") || !j["resource"].is_string())
            detail::Expected("null or {\"resource\": \"<path>\"}", j);
        // Any key besides these two is an error, so a misspelt "name" is reported instead of
        // ignored. The string test matters for "name", since "resource" was checked above.
        for (const auto& [key, value] : j.items()) {
            if (key != "resource" && key != "name")
                throw LoadError("unknown key \"" + key + "\" in a resource reference");
            if (!value.is_string())
                detail::Expected("a string", value);
        }
        ResourceRef ref{j["resource"].get<std::string>(), j.value("name", std::string())};
        // The path is checked at load time, so a refused one stops the load here and is not
        // carried in the returned reference.
        if (!Resources::IsSafePath(ref.path))
            throw LoadError("resource path \"" + ref.path + "\" is refused");
        return ref;
    }
};

template <>
struct FieldTraits<MethodBinding> {
    static MethodBinding Read(const nlohmann::json& j, LoadContext& ctx)
    {
        if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string() ||
            j.size() != 2)
            detail::Expected("{\"target\": {\"ref\": \"<id>\"}, \"method\": \"<name>\"}", j);
        // The target may be null, which gives a binding with an empty reference. A target id
        // naming an object resolves to its first component, which is its Transform.
        return {FieldTraits<Ref<Component>>::Read(j["target"], ctx), j["method"].get<std::string>()};
    }
};

} // namespace Engine
