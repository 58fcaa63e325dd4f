#pragma once

#include "battle/snapshot/IMemento.h"

#include <memory>

// Anything that takes part in battle snapshots.
class IRecordable {
public:
    virtual ~IRecordable() = default;
    virtual std::unique_ptr<IMemento> Record() = 0;
    // Takes the state back from a record of the object's own record class;
    // std::invalid_argument for a record of another class.
    virtual void Restore(const IMemento& memento) = 0;
};
