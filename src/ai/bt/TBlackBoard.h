#pragma once

#include "core/Errors.h"

#include <any>
#include <map>
#include <string>

namespace BT {

// Values of any type by name, for the nodes of a tree to share.
class TBlackBoard {
public:
    class TBlackboardItem {
    public:
        template <typename T>
        void SetValue(T v)
        {
            _value = std::move(v);
        }
        const std::any& GetValue() const { return _value; }

    private:
        std::any _value;
    };

    // Stores value under key, making the item on first use.
    template <typename T>
    void SetValue(const std::string& key, T value)
    {
        _items[key].SetValue(std::move(value));
    }

    // The value under key as a T, or defaultValue when the key is absent.
    // Throws InvalidCastError when the stored value is not a T.
    template <typename T>
    T GetValue(const std::string& key, T defaultValue) const
    {
        const auto it = _items.find(key);
        if (it == _items.end()) {
            return defaultValue;
        }
        const T* value = std::any_cast<T>(&it->second.GetValue());
        if (value == nullptr) {
            throw InvalidCastError("TBlackBoard value of another type under " + key);
        }
        return *value;
    }

private:
    std::map<std::string, TBlackboardItem> _items;
};

} // namespace BT
