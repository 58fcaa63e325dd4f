#include "battle/player/PlayerPrepareInfo.h"

#include "data/EnterMessage.h"

PlayerPrepareInfo PlayerPrepareInfo::CreateData(const EnterMessage& message)
{
    PlayerPrepareInfo info;
    info.playerId = message.playerId;
    info.nickname = message.nickname;
    info.hp = 3;
    info.head = message.head;
    info.teamId = message.teamId;
    info.isAI = false;
    info.divisionCsvId = message.divisionCsvId;
    info.star = message.star;
    return info;
}
