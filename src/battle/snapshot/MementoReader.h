#pragma once

#include "battle/snapshot/ICompress.h"
#include "battle/snapshot/MementoContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

// Reads the bytes of a battle snapshot (gzip of the XML form) into records.
class MementoReader {
public:
    MementoReader();

    // No buffer.
    void Initialize();
    void SetBuffer(std::vector<std::uint8_t> bytes) { buffer = std::move(bytes); }
    // Inflates the buffer and reads its records into the container;
    // SnapshotError for bytes that are not a snapshot (the container is then
    // left empty).
    void Deserialize();

    MementoContainer& Container() { return mementoContainer; }
    MementoContainer::MementoList& GetEntityMementoList() { return mementoContainer.GetEntityMementoList(); }
    IMemento* GetBattleRandomMemento() const { return mementoContainer.GetBattleRandomMemento(); }
    IMemento* GetAISpawnerMemento() const { return mementoContainer.GetAISpawnerMemento(); }
    IMemento* GetGameTimerMemento() const { return mementoContainer.GetGameTimerMemento(); }
    IMemento* GetBattleManagerMemento() const { return mementoContainer.GetBattleManagerMemento(); }
    IMemento* GetElemManagerMemento() const { return mementoContainer.GetElemManagerMemento(); }

private:
    MementoContainer mementoContainer;
    std::vector<std::uint8_t> buffer;
    std::unique_ptr<ICompress> compressHelper;
};
