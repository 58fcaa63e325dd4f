#pragma once

#include "battle/snapshot/IRecordable.h"
#include "engine/Behaviour.h"

#include <memory>
#include <vector>

// The entities made during the battle (players, dropped crowns) that
// snapshots record, in the order they were added; a component of the
// battle manager's object.
class EntityManager : public Engine::Behaviour {
public:
    static EntityManager* Instance() { return instance; }

    // Added once; nothing for none.
    void Add(IRecordable* entity);
    void Remove(IRecordable* entity);
    const std::vector<IRecordable*>& Entities() const { return entities; }
    // Their records, in the order they were added.
    std::vector<std::unique_ptr<IMemento>> Record() const;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override
    {
        if (instance == this)
            instance = nullptr;
    }

private:
    static inline EntityManager* instance = nullptr;
    std::vector<IRecordable*> entities;
};
