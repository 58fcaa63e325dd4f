#pragma once

#include "battle/snapshot/ICompress.h"
#include "battle/snapshot/MementoContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

// Writes records into the bytes of a battle snapshot (gzip of the XML form).
class MementoWriter {
public:
    MementoWriter();

    // An empty container.
    void Initialize() { mementoContainer.Initialize(); }

    void SetEntityMementoList(MementoContainer::MementoList list)
    {
        mementoContainer.SetEntityMementoList(std::move(list));
    }
    void SetBattleRandomMemento(std::unique_ptr<IMemento> m) { mementoContainer.SetBattleRandomMemento(std::move(m)); }
    void SetAISpawnerMemento(std::unique_ptr<IMemento> m) { mementoContainer.SetAISpawnerMemento(std::move(m)); }
    void SetGameTimerMemento(std::unique_ptr<IMemento> m) { mementoContainer.SetGameTimerMemento(std::move(m)); }
    void SetBattleManagerMemento(std::unique_ptr<IMemento> m)
    {
        mementoContainer.SetBattleManagerMemento(std::move(m));
    }
    void SetElemManagerMemento(std::unique_ptr<IMemento> m) { mementoContainer.SetElemManagerMemento(std::move(m)); }

    // Writes the container as XML and compresses it into the buffer;
    // SnapshotError for a record class that is not registered.
    void Serialize();
    const std::vector<std::uint8_t>& GetBuffer() const { return buffer; }

private:
    MementoContainer mementoContainer;
    std::vector<std::uint8_t> buffer;
    std::unique_ptr<ICompress> compressHelper;
};
