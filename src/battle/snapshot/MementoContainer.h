/*
 * Owns the records that make up one snapshot. Setters take ownership and destroy what they
 * replace, while getters lend pointers or references that are good only as long as the container
 * keeps the record. A global record that was not set reads as null, which lets a caller detect
 * that it is missing. MementoXml, as a friend, can reach the fields directly.
 */
#pragma once

#include "battle/snapshot/IMemento.h"

#include <memory>
#include <vector>

// A whole battle snapshot: the entity records and the five global records.
// Written as XML in the order of the fields below.
class MementoContainer {
public:
    using MementoList = std::vector<std::unique_ptr<IMemento>>;

    // An empty entity list, no global records.
    void Initialize();

    // This is the container's own list, not a copy: Initialize or SetEntityMementoList destroys
    // the records a caller may still be pointing to.
    MementoList& GetEntityMementoList() { return entityMementoList; }
    const MementoList& GetEntityMementoList() const { return entityMementoList; }
    void SetEntityMementoList(MementoList list) { entityMementoList = std::move(list); }
    IMemento* GetBattleRandomMemento() const { return battleRandomMemento.get(); }
    void SetBattleRandomMemento(std::unique_ptr<IMemento> m) { battleRandomMemento = std::move(m); }
    IMemento* GetAISpawnerMemento() const { return aiSpawnerMemento.get(); }
    void SetAISpawnerMemento(std::unique_ptr<IMemento> m) { aiSpawnerMemento = std::move(m); }
    IMemento* GetGameTimerMemento() const { return gameTimerMemento.get(); }
    void SetGameTimerMemento(std::unique_ptr<IMemento> m) { gameTimerMemento = std::move(m); }
    IMemento* GetBattleManagerMemento() const { return battleManagerMemento.get(); }
    void SetBattleManagerMemento(std::unique_ptr<IMemento> m) { battleManagerMemento = std::move(m); }
    IMemento* GetElemManagerMemento() const { return elemManagerMemento.get(); }
    void SetElemManagerMemento(std::unique_ptr<IMemento> m) { elemManagerMemento = std::move(m); }

private:
    friend class MementoXml;

    MementoList entityMementoList;
    std::unique_ptr<IMemento> battleRandomMemento;
    std::unique_ptr<IMemento> aiSpawnerMemento;
    std::unique_ptr<IMemento> gameTimerMemento;
    std::unique_ptr<IMemento> battleManagerMemento;
    std::unique_ptr<IMemento> elemManagerMemento;
};
