/*
 * Keeps an ordered list of borrowed entity pointers without duplicates, and asks each for its
 * record on demand.
 */
#include "battle/snapshot/EntityManager.h"

#include <algorithm>

void EntityManager::Add(IRecordable* entity)
{
    if (entity != nullptr && std::find(entities.begin(), entities.end(), entity) == entities.end())
        entities.push_back(entity);
}

void EntityManager::Remove(IRecordable* entity) { std::erase(entities, entity); }

std::vector<std::unique_ptr<IMemento>> EntityManager::Record() const
{
    std::vector<std::unique_ptr<IMemento>> records;
    // Calls through the stored pointers, so an entity must be removed before it is destroyed.
    for (IRecordable* entity : entities)
        records.push_back(entity->Record());
    return records;
}
