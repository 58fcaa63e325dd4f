#pragma once

#include "battle/snapshot/IMemento.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// The record classes a snapshot may name, by class name: the reader makes a
// record from its xsi:type through this table and the writer names a record
// by it. The battle's own records are known from the start; each later
// layer registers its records before a snapshot is read or written.
class MementoRegistry {
public:
    static MementoRegistry& Instance();

    template <class T>
    void Register(const std::string& name)
    {
        Register(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    void Register(const std::string& name, std::type_index type, std::function<std::unique_ptr<IMemento>()> make);

    bool Knows(std::string_view name) const;
    // A new record of the named class; SnapshotError naming an unknown one.
    std::unique_ptr<IMemento> Create(std::string_view name) const;
    // The registered name of the record's class; SnapshotError when unknown.
    const std::string& NameOf(const IMemento& record) const;
    // Every registered class name, in name order.
    std::vector<std::string> Names() const;

private:
    MementoRegistry();

    std::map<std::string, std::function<std::unique_ptr<IMemento>()>, std::less<>> makers;
    std::map<std::type_index, std::string> names;
};
