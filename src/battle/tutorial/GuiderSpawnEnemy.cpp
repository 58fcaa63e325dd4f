/*
 * Raises the shared count before using it: with role id 100 the first enemy gets 101, the next
 * 102.
 */
#include "battle/tutorial/GuiderSpawnEnemy.h"

#include "core/Messenger.h"
#include "data/DataCenter.h"

void GuiderSpawnEnemy::Execute()
{
    idOffset += 1;
    Messenger::Broadcast<Engine::Vector3, std::uint32_t>(MessengerType::GuideSpawnEnemy, pos,
                                                         DataCenter::MetaData().RoleId + idOffset);
}
