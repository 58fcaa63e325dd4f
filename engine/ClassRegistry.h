#pragma once

#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/LoadContext.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

using FieldSetter = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;
using MethodInvoker = std::function<void(Component&, const std::any&)>;

// What the engine knows of one component class: how to make it, how to set
// its serialised fields, and which methods can be called by name.
struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory; // empty for abstract classes
    std::map<std::string, FieldSetter> fields;
    std::map<std::string, MethodInvoker> methods;
};

template <typename T>
class ClassBuilder;

// Maps class names to factories, field setters and named methods. Scene and
// template files name component classes and fields through it; SendMessage
// and Invoke find methods through it. Register each class once at start-up:
//
//   Engine::ClassRegistry::Register<KRCircleComponent>("KRCircleComponent")
//       .Field("Center", &KRCircleComponent::Center)
//       .Field("Radius", &KRCircleComponent::Radius);
class ClassRegistry {
public:
    template <typename T>
    static ClassBuilder<T> Register(const std::string& name);

    static const ClassInfo* Find(const std::string& name);
    static const ClassInfo* FindByType(const std::type_index& type);
    // A new component of the class, its class name set; none when unknown
    // or abstract.
    static std::unique_ptr<Component> Create(const std::string& name);

    static bool HasMethod(const Component& component, const std::string& method);
    // Calls a named method; false when the class has none of that name.
    static bool CallMethod(Component& component, const std::string& method, const std::any& argument);

    static void Clear(); // tests only

private:
    static ClassInfo& Slot(const std::string& name, std::type_index type);
    static const ClassInfo* InfoOf(const Component& component);
};

template <typename T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A serialised field bound to a data member (of T or a base class).
    template <typename C, typename F>
    requires std::is_base_of_v<C, T> ClassBuilder& Field(const std::string& name, F C::*member)
    {
        info_.fields[name] = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            static_cast<C&>(static_cast<T&>(c)).*member = FieldTraits<F>::Read(j, ctx);
        };
        return *this;
    }

    // A serialised field applied through a setter: setter(T&, F value).
    template <typename F, typename Setter>
    ClassBuilder& Property(const std::string& name, Setter setter)
    {
        info_.fields[name] = [setter](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            setter(static_cast<T&>(c), FieldTraits<F>::Read(j, ctx));
        };
        return *this;
    }

    // A method callable by name, without an argument (an argument given to
    // it is ignored) or with one argument of a fixed type.
    template <typename C, typename R>
    requires std::is_base_of_v<C, T> ClassBuilder& Method(const std::string& name, R (C::*method)())
    {
        info_.methods[name] = [method](Component& c, const std::any&) {
            (static_cast<C&>(static_cast<T&>(c)).*method)();
        };
        return *this;
    }
    template <typename C, typename R, typename A>
    requires std::is_base_of_v<C, T> ClassBuilder& Method(const std::string& name, R (C::*method)(A))
    {
        using Arg = std::remove_cvref_t<A>;
        info_.methods[name] = [method, name](Component& c, const std::any& argument) {
            const Arg* value = std::any_cast<Arg>(&argument);
            if (value == nullptr)
                throw std::invalid_argument("method " + name + " was called with an argument of the wrong type");
            (static_cast<C&>(static_cast<T&>(c)).*method)(*value);
        };
        return *this;
    }

    // Takes over the fields and methods registered for a base class.
    template <typename Base>
    requires std::is_base_of_v<Base, T> ClassBuilder& Inherit()
    {
        if (const ClassInfo* base = ClassRegistry::FindByType(typeid(Base))) {
            for (const auto& [n, setter] : base->fields)
                info_.fields.try_emplace(n, setter);
            for (const auto& [n, call] : base->methods)
                info_.methods.try_emplace(n, call);
        }
        return *this;
    }

private:
    ClassInfo& info_;
};

template <typename T>
ClassBuilder<T> ClassRegistry::Register(const std::string& name)
{
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    ClassInfo& info = Slot(name, typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    return ClassBuilder<T>(info);
}

} // namespace Engine
