#pragma once

class IRecordable;
class MementoArchive;

// The record of one object's battle state inside a battle snapshot.
class IMemento {
public:
    virtual ~IMemento() = default;
    // Makes or finds the live object the record belongs to; none by default.
    virtual IRecordable* Build() { return nullptr; }
    // Runs after every record of the snapshot has been built.
    virtual void PostBuild() {}
    // Writes or reads the record's properties: a derived record calls its
    // base's Transfer first, then names its own in declaration order.
    virtual void Transfer(MementoArchive&) {}
};
