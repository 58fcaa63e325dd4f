#pragma once

#include "engine/FieldTraits.h"
#include "engine/LoadContext.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

// Reads a plain record that a window template writes inside a component's
// fields, as a JSON object of the record's field names: an unknown key or a
// bad value is a load error naming the record and the field; absent fields
// keep their defaults.
class GUI_RecordReader {
public:
    GUI_RecordReader(const nlohmann::json& j, Engine::LoadContext& ctx, const char* record,
                     std::initializer_list<const char*> keys)
        : j_(j), ctx_(ctx), record_(record)
    {
        if (!j.is_object())
            throw Engine::LoadError(record_ + ": expected an object of its fields");
        for (const auto& item : j.items()) {
            bool known = false;
            for (const char* key : keys)
                known = known || item.key() == key;
            if (!known)
                throw Engine::LoadError(record_ + ": unknown field \"" + item.key() + "\"");
        }
    }

    template <typename T>
    void Read(const char* key, T& member)
    {
        if (!j_.contains(key))
            return;
        try {
            member = Engine::FieldTraits<T>::Read(j_[key], ctx_);
        } catch (const Engine::LoadError& e) {
            throw Engine::LoadError(record_ + "." + key + ": " + e.what());
        }
    }

private:
    const nlohmann::json& j_;
    Engine::LoadContext& ctx_;
    std::string record_;
};
