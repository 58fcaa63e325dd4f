#pragma once

#include "core/Errors.h"
#include "core/MessengerListener.h"
#include "core/MessengerType.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The static event bus of the battle: per MessengerType one list of
// listeners, all of one signature (none up to four arguments), run in the
// order they were added.
//
// - A listener of another signature than the ones stored for its type is
//   refused with InvalidCastError, for adding and for removing alike; a type
//   whose listeners are all gone takes any signature again.
// - A listener added twice runs twice; removing takes off its last
//   occurrence, and removing one that is not there changes nothing.
// - A broadcast runs the listeners stored when it starts: a listener that
//   adds or removes listeners changes the next broadcast, not this one.
//   A broadcast of another signature than the stored one does nothing.
//   An exception from a listener stops the rest and reaches the caller.
//
// Broadcast names its argument types explicitly (Broadcast<float>(type, t)),
// so they cannot silently differ from the listeners' by deduction.
// Main thread only.
class Messenger {
public:
    template <typename... Args>
    static void AddListener(MessengerType type, MessengerListener<Args...> listener)
    {
        static_assert(sizeof...(Args) <= 4, "listeners take at most four arguments");
        Entry& entry = Table()[type];
        const List<Args...>* current = Stored<Args...>(type, entry, "add");
        auto next = std::make_shared<List<Args...>>();
        if (current)
            next->listeners = current->listeners;
        next->listeners.push_back(std::move(listener));
        entry.signature = &typeid(void(Args...));
        entry.list = std::move(next);
    }

    template <typename... Args>
    static void AddListener(MessengerType type, void (*function)(Args...))
    {
        AddListener(type, MessengerListener<Args...>(function));
    }

    template <typename T, typename C, typename... Args>
    static void AddListener(MessengerType type, T* object, void (C::*method)(Args...))
    {
        AddListener(type, MessengerListener<Args...>(object, method));
    }

    template <typename... Args>
    static void RemoveListener(MessengerType type, const MessengerListener<Args...>& listener)
    {
        auto it = Table().find(type);
        if (it == Table().end())
            return;
        const List<Args...>* current = Stored<Args...>(type, it->second, "remove");
        if (!current)
            return;
        const auto& from = current->listeners;
        for (std::size_t i = from.size(); i-- > 0;) {
            if (from[i] == listener) {
                auto next = std::make_shared<List<Args...>>();
                next->listeners = from;
                next->listeners.erase(next->listeners.begin() + static_cast<std::ptrdiff_t>(i));
                it->second.list = std::move(next);
                return;
            }
        }
    }

    template <typename... Args>
    static void RemoveListener(MessengerType type, void (*function)(Args...))
    {
        RemoveListener(type, MessengerListener<Args...>(function));
    }

    template <typename T, typename C, typename... Args>
    static void RemoveListener(MessengerType type, T* object, void (C::*method)(Args...))
    {
        RemoveListener(type, MessengerListener<Args...>(object, method));
    }

    template <typename... Args>
    static void Broadcast(MessengerType type, std::type_identity_t<Args>... args)
    {
        auto it = Table().find(type);
        if (it == Table().end() || !it->second.list || it->second.list->Empty())
            return;
        if (*it->second.signature != typeid(void(Args...)))
            return;
        // Holding this list keeps it whole while listeners change the entry.
        std::shared_ptr<const ListBase> walk = it->second.list;
        for (const auto& listener : static_cast<const List<Args...>&>(*walk).listeners)
            listener(args...);
    }

    // Drops the entry of one type, or every entry.
    static void Clear(MessengerType type);
    static void Clear();

private:
    struct ListBase {
        virtual ~ListBase() = default;
        virtual bool Empty() const = 0;
    };
    template <typename... Args>
    struct List final : ListBase {
        std::vector<MessengerListener<Args...>> listeners;
        bool Empty() const override { return listeners.empty(); }
    };
    struct Entry {
        const std::type_info* signature = nullptr; // of the stored listeners
        std::shared_ptr<const ListBase> list;      // replaced, never changed
    };

    static std::map<MessengerType, Entry>& Table();

    // The stored list as the listener's signature; none when the entry holds
    // no listener; InvalidCastError when it holds another signature.
    template <typename... Args>
    static const List<Args...>* Stored(MessengerType type, const Entry& entry, const char* action)
    {
        if (!entry.list || entry.list->Empty())
            return nullptr;
        if (*entry.signature != typeid(void(Args...)))
            throw InvalidCastError(std::string("Messenger: cannot ") + action +
                                   " a listener of another signature than the ones stored for "
                                   "event type " +
                                   std::to_string(static_cast<int>(type)));
        return static_cast<const List<Args...>*>(entry.list.get());
    }
};
