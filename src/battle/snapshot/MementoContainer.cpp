/*
 * Empties a container so it can be filled again, destroying the records it owned.
 */
#include "battle/snapshot/MementoContainer.h"

void MementoContainer::Initialize()
{
    entityMementoList.clear();
    battleRandomMemento.reset();
    aiSpawnerMemento.reset();
    gameTimerMemento.reset();
    battleManagerMemento.reset();
    elemManagerMemento.reset();
}
